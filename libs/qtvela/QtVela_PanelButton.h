#ifndef QtVela_PanelButtonH
#define QtVela_PanelButtonH

#include <QToolButton>

#include "QtVela_Export.h"

namespace QtVela {

/*! A thin, checkable arrow button on the outer edge of a panel that shows or hides it. Its
	thickness is limited to Style::PANEL_BUTTON_SIZE as it is when the button is built; the
	arrow points away from the panel while it is shown (checked) and towards it while hidden.
	Shortcuts by direction: North Alt+1, South Alt+2, West Alt+3, East Alt+4.
*/
class QTVELA_EXPORT PanelButton : public QToolButton {
	Q_OBJECT
public:
	/*! The side of the panel that the button serves. */
	enum Direction {
		North,
		South,
		East,
		West
	};

	/*! A direction outside the four gives a plain checkable button without icon, size limit
		or shortcut.
	*/
	PanelButton(QWidget * parent, Direction direction);

	Direction direction() const { return static_cast<Direction>(m_direction); }

	/*! Sets the shortcut of the direction. */
	void retranslateUi();

private:
	int m_direction;
};

} // namespace QtVela

#endif // QtVela_PanelButtonH
