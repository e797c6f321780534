#include "RSC_SubmitProgressDialog.h"

#include <limits>

#include <QCoreApplication>

namespace RSC {

void ProgressDlgNotificationHelper::progress(qint64 bytesSent, qint64 totalBytes) {
	// the dialog counts in int: packages beyond 2 GiB are shown in coarser steps
	int shift = 0;
	while ((totalBytes >> shift) > std::numeric_limits<int>::max())
		++shift;
	const int total = int(totalBytes >> shift);
	const int sent = int(bytesSent >> shift);
	if (total < m_dialog->value())
		m_dialog->setValue(0);
	m_dialog->setMaximum(total);
	m_dialog->setValue(sent);
	QCoreApplication::processEvents();
}


SubmitProgressDialog::SubmitProgressDialog(QWidget * parent) :
	QProgressDialog(parent),
	m_notificationHelper(this)
{
	setLabelText(tr("Sending job..."));
	setModal(true);
	connect(this, &QProgressDialog::canceled, this, &SubmitProgressDialog::onSubmitMessageAborted);
}


void SubmitProgressDialog::onSubmitMessageAborted() {
	m_aborted = true;
}

} // namespace RSC
