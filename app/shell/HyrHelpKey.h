#ifndef HyrHelpKeyH
#define HyrHelpKeyH

#include <QObject>

class QWidget;

/*! F1 in every window of the program: it opens the help page of the view or dialog that holds
	the keyboard focus (the active window's when nothing has the focus), the local page when it
	is installed (HyrSettings::helpUrl()).

	A view, dock content or dialog names its page with setHelpPage(); the page of a widget is
	that of the nearest one up to its window that names one, else the help contents
	(HyrSettings::URL_TUTORIAL_SITE, the local index). F1 in an open information box (the box
	of a page that could not be shown) raises that box and opens nothing. Modal dialogs receive F1 as well: the
	filter sits on the application object. GUI thread only.
*/
class HyrHelpKey : public QObject {
	Q_OBJECT
public:
	/*! Installs the filter on the application; it goes with 'parent'. */
	explicit HyrHelpKey(QObject * parent);
	~HyrHelpKey() override;

	/*! Gives the widget (a view, dock content or dialog) and everything inside it the help page
		of that URL type (HyrSettings::UrlType).
	*/
	static void setHelpPage(QWidget * widget, int urlType);
	/*! The URL type of the help page of the widget (see the class); the contents for null. */
	static int helpPage(const QWidget * widget);
	/*! Opens the help page of the widget (helpPage()) as openHelpUrl() does. */
	static void openHelpPage(const QWidget * widget);
	/*! Opens the help page of the URL type (HyrSettings::helpUrl()), at the anchor when one is
		given, as openHelpUrl() does: the help buttons of the views and dialogs open their
		pages here. Nothing happens for a type without page.
	*/
	static void openHelpPage(const QWidget * widget, int urlType, const QString & anchor = QString());
	/*! Opens 'url' (a local page with the desktop's opener, which is watched); when no program
		can show it (none installed, or it fails), says so and where the page is in an
		information box over the window of 'widget' that leaves the window working
		(QtVela::openHelpPage()).
	*/
	static void openHelpUrl(const QWidget * widget, const QString & url);

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;
};

#endif // HyrHelpKeyH
