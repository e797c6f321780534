/*
 * Builds the help window in code, fits it to the screen, and loads a page before the modal loop
 * starts. The title follows the browser's change of source, so the first page and followed links
 * take the same path.
 */
#include "HyrShowHelpDialog.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <KOR_Path.h>

#include "HyrScreenForWidget.h"

namespace {
const int MIN_WIDTH = 800;
const int MIN_HEIGHT = 600;
}


HyrShowHelpDialog::HyrShowHelpDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("HyrShowHelpDialog");
	// This size stays in effect only if no screen is found below.
	resize(897, 652);
	setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
	setWindowTitle(tr("Help"));
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	lay->setContentsMargins(4, 4, 4, 4);
	m_textBrowser = new QTextBrowser(this);
	m_textBrowser->setObjectName("textBrowser");
	lay->addWidget(m_textBrowser);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
	buttons->setObjectName("buttonBox");
	lay->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

	if (QScreen * screen = screen_for_widget(this))
		resize(sizeForAvailableArea(screen->availableGeometry()));
	m_textBrowser->setOpenLinks(true);
	m_textBrowser->setOpenExternalLinks(true);
	// the title names the page shown, also after a followed link
	connect(m_textBrowser, &QTextBrowser::sourceChanged, this, [this]() {
		const QString page = m_textBrowser->documentTitle().trimmed();
		setWindowTitle(page.isEmpty() ? tr("Help") : page);
	});
}


// The minimum applies to width and height separately: 1280 x 720 gives 1024 x 576 and so 1024 x
// 600.
QSize HyrShowHelpDialog::sizeForAvailableArea(const QRect & available) {
	const int w = static_cast<int>(std::lround(0.8*available.width()));
	const int h = static_cast<int>(std::lround(0.8*available.height()));
	return QSize(std::max(w, MIN_WIDTH), std::max(h, MIN_HEIGHT));
}


void HyrShowHelpDialog::showHelpFile(const KOR::Path & helpFile) {
	// "file:///" before an absolute Unix path would give a path beginning with "//"
	const QUrl url = QUrl::fromLocalFile(QString::fromStdString(helpFile.str()));
	// With UnknownResource the browser detects the document type itself.
	m_textBrowser->setSource(url, QTextDocument::UnknownResource);
	// Blocks until the dialog is closed, so the page has to be set before.
	exec();
}
