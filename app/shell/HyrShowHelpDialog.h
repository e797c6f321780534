#ifndef HyrShowHelpDialogH
#define HyrShowHelpDialogH

#include <QDialog>
#include <QSize>

class QRect;
class QTextBrowser;

namespace KOR {
	class Path;
}

/*! Shows one local help document (HTML) in a large text browser; links to other local files open
	inside, web links in the user's browser. The window title is the shown page's title, "Help"
	for a page without one.
*/
class HyrShowHelpDialog : public QDialog {
	Q_OBJECT
public:
	/*! Sized to 80 % of the available area of its screen, at least 800 x 600 pixels. */
	explicit HyrShowHelpDialog(QWidget * parent);

	/*! Shows the file and runs the dialog modally. */
	void showHelpFile(const KOR::Path & helpFile);

	/*! The dialog's size on a screen with the given available area: 80 % of width and height,
		rounded half away from zero, at least 800 x 600.
	*/
	static QSize sizeForAvailableArea(const QRect & available);

	QTextBrowser * textBrowser() const { return m_textBrowser; }

private:
	QTextBrowser *	m_textBrowser;
};

#endif // HyrShowHelpDialogH
