#include "QtVela_ChangeLogBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace QtVela {

ChangeLogBrowser::ChangeLogBrowser(QWidget * parent) :
	QTextBrowser(parent)
{
	// links are neither followed inside the view nor handed to the desktop unchecked
	setOpenLinks(false);
	setOpenExternalLinks(false);
	connect(this, &QTextBrowser::anchorClicked, this, &ChangeLogBrowser::onAnchorClicked);
}


QVariant ChangeLogBrowser::loadResource(int /*type*/, const QUrl & /*name*/) {
	return QVariant();
}


void ChangeLogBrowser::onAnchorClicked(const QUrl & link) {
	const QString scheme = link.scheme();
	if (scheme == "http" || scheme == "https")
		QDesktopServices::openUrl(link);
}

} // namespace QtVela
