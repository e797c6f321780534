#ifndef QtVela_ChangeLogBrowserH
#define QtVela_ChangeLogBrowserH

#include <QTextBrowser>

class QUrl;

namespace QtVela {

/*! The change-log view of the update dialog. The change log comes from a web server, so it is
	shown as text only: no image, style sheet or other resource it names is loaded, and a
	clicked link is opened in the desktop's browser only when it is an http or https address
	(never a local file or program). Used by the Designer form of QtVela::AutoUpdateDialog.
*/
class ChangeLogBrowser : public QTextBrowser {
	Q_OBJECT
public:
	explicit ChangeLogBrowser(QWidget * parent = nullptr);

	/*! Loads nothing. */
	QVariant loadResource(int type, const QUrl & name) override;

private slots:
	/*! Opens http and https links in the desktop's browser, ignores all others. */
	void onAnchorClicked(const QUrl & link);
};

} // namespace QtVela

#endif // QtVela_ChangeLogBrowserH
