#include "QtVela_BrowseFilenameWidget.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <KOR_Path.h>

#include "QtVela_CutTextToolTip.h"

namespace QtVela {

BrowseFilenameWidget::BrowseFilenameWidget(QWidget * parent) :
	QWidget(parent),
	m_lineEdit(new QLineEdit(this)),
	m_toolBtn(new QToolButton(this))
{
	m_toolBtn->setText("...");
	QHBoxLayout * layout = new QHBoxLayout;
	layout->addWidget(m_lineEdit);
	layout->addWidget(m_toolBtn);
	layout->setContentsMargins(0, 0, 0, 0);
	setLayout(layout);

	connect(m_toolBtn, &QToolButton::clicked, this, &BrowseFilenameWidget::onToolBtnClicked);
	connect(m_lineEdit, &QLineEdit::editingFinished, this, &BrowseFilenameWidget::editingFinished);
	connect(m_lineEdit, &QLineEdit::returnPressed, this, &BrowseFilenameWidget::returnPressed);
	// a long path in a narrow dialog
	showCutTextAsToolTip(m_lineEdit);
}


void BrowseFilenameWidget::setup(const QString & filename, bool filenameMode, bool fileMustExist,
								 const QString & filter, bool dontUseNativeDialog)
{
	m_filenameMode = filenameMode;
	m_fileMustExist = fileMustExist;
	m_filter = filter;
	m_dontUseNativeDialog = dontUseNativeDialog;
	m_lineEdit->setText(filename);
}


void BrowseFilenameWidget::setReadOnly(bool readOnly) {
	m_lineEdit->setReadOnly(readOnly);
	m_toolBtn->setEnabled(!readOnly);
}


QString BrowseFilenameWidget::filename() const {
	return m_lineEdit->text().trimmed();
}


void BrowseFilenameWidget::setFilename(const QString & filename) {
	KOR::Path path(filename.toStdString());
	path.removeRelativeParts();
	m_lineEdit->setText(QString::fromStdString(path.str()));
}


void BrowseFilenameWidget::onToolBtnClicked() {
	// the focus moves to the dialog and back: nothing of that reaches the widget's users
	blockSignals(true);
	const QFileDialog::Options options = m_dontUseNativeDialog ? QFileDialog::DontUseNativeDialog
															   : QFileDialog::Options();
	const QString start = filename();
	QString name;
	if (m_filenameMode) {
		if (m_fileMustExist)
			name = QFileDialog::getOpenFileName(nullptr, tr("Select filename"), start, m_filter, nullptr, options);
		else
			name = QFileDialog::getSaveFileName(this, tr("Select filename"), start, m_filter, nullptr, options);
	}
	else {
		if (m_fileMustExist)
			name = QFileDialog::getExistingDirectory(this, tr("Select filename"), start, options);
		else
			name = QFileDialog::getSaveFileName(this, tr("Select directory"), start, QString(), nullptr, options);
	}
	blockSignals(false);
	if (name.isEmpty())
		return;
	m_lineEdit->setText(name);
	emit editingFinished();
}

} // namespace QtVela
