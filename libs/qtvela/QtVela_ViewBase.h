#ifndef QtVela_ViewBaseH
#define QtVela_ViewBaseH

#include <QKeySequence>
#include <QWidget>

#include "QtVela_Export.h"

class QSettings;
class QShortcut;
class QSplitter;

namespace QtVela {

class PanelButton;
class PushButton;

/*! A main view of an application window: a centre panel with optional west, east and south
	panels. Thin arrow buttons on the outer edges show and hide the side panels (West Alt+3,
	East Alt+4), a splitter lets the user size them, and the settings remember which panels are
	shown. The south panel has two further side buttons whose state the view reports by signals.

	The view button (for a NorthPanel) and the shortcut made by the constructor are left to the
	derived view to place and connect. initPanels() builds the layout once. GUI thread only.
*/
class QTVELA_EXPORT ViewBase : public QWidget {
	Q_OBJECT
public:
	/*! The view button and a window-wide shortcut for the key sequence; the panels follow with
		initPanels().
	*/
	ViewBase(QWidget * parent, QKeySequence keySequence);

	/*! Builds the layout once: the centre panel (not null) and the west, east and south panels
		(each may be null); the two flags make the south panel's east and west side buttons
		usable.
	*/
	void initPanels(QWidget * centerPanel, QWidget * westPanel, QWidget * eastPanel, QWidget * southPanel,
					bool southEastButtonEnabled, bool southWestButtonEnabled);

	/*! Shows or hides the west, east or south panel as if its button had been toggled; any
		other widget is ignored.
	*/
	void setPanelVisible(QWidget * w, bool visible);
	/*! Enables or disables the buttons of the west, east or south panel. */
	void setPanelButtonEnabled(QWidget * w, bool enabled);

	/*! Stores which panels are shown in the group named after the view's object name. */
	virtual void writeSettings(QSettings & settings);
	/*! Shows and hides the panels as stored (a missing key keeps the panel as it is) and brings
		the buttons in line; the splitter keeps its sizes.
	*/
	virtual void readSettings(QSettings & settings);

	PushButton * viewButton() const { return m_viewButton; }
	QShortcut * shortcut() const { return m_shortcut; }
	PanelButton * westPanelButton() const { return m_westPanelButton; }
	PanelButton * eastPanelButton() const { return m_eastPanelButton; }
	PanelButton * southPanelButton() const { return m_southPanelButton; }
	PanelButton * spEastButton() const { return m_spEastButton; }
	PanelButton * spWestButton() const { return m_spWestButton; }
	QSplitter * horizontalSplitter() const { return m_hSplitter; }
	/*! Separator line and south panel between the two side buttons; null without south panel. */
	QWidget * southContainer() const { return m_southContainer; }

signals:
	void spEastButtonChecked(bool checked);
	void spWestButtonChecked(bool checked);

public slots:
	/*! Lets a derived view store what its panels edit; nothing here. */
	virtual void saveAllOpenSubContents();

private slots:
	void on_westPanelButton_Clicked();
	void on_eastPanelButton_Clicked();
	void on_southPanelButton_Clicked();
	void on_spEastButton_Clicked();
	void on_spWestButton_Clicked();

private:
	/*! Gives the splitter the widths of west, centre and east panel (those that exist). */
	void setSplitterSizes(int west, int center, int east);

	PushButton *	m_viewButton = nullptr;
	QShortcut *		m_shortcut = nullptr;
	PanelButton *	m_eastPanelButton = nullptr;
	PanelButton *	m_westPanelButton = nullptr;
	PanelButton *	m_southPanelButton = nullptr;
	QWidget *		m_centerPanel = nullptr;
	QWidget *		m_westPanel = nullptr;
	QWidget *		m_eastPanel = nullptr;
	QWidget *		m_southPanel = nullptr;
	PanelButton *	m_spEastButton = nullptr;
	PanelButton *	m_spWestButton = nullptr;
	QSplitter *		m_hSplitter = nullptr;
	int				m_westWidth = 0;
	int				m_eastWidth = 0;
	QSplitter *		m_vSplitter = nullptr;
	QWidget *		m_topRowContainer = nullptr;
	QWidget *		m_southContainer = nullptr;
};

} // namespace QtVela

#endif // QtVela_ViewBaseH
