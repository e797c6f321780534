/*
 * Builds a checkable arrow button whose icon, size limits and shortcut all follow from one
 * direction. The constructor picks a row of a picture table by that direction and loads its four
 * pictures into a single QIcon. From then on Qt chooses the picture from the checked and hover
 * state, so no code here reacts to toggling. The shortcut is set separately, so that it can be
 * renewed later.
 */
#include "QtVela_PanelButton.h"

#include <QCoreApplication>
#include <QIcon>

#include "QtVela_Style.h"

namespace QtVela {

namespace {

/*! Pictures of a direction: shown (on) plain and hover, hidden (off) plain and hover. */
struct DirectionLook {
	const char * onNormal;
	const char * onActive;
	const char * offNormal;
	const char * offActive;
};

// Indexed by PanelButton::Direction, so the rows must keep the order of that enum. The hidden
// pictures of a row come from the opposite arrow: North shows the top arrow while checked and the
// bottom arrow while unchecked.
const DirectionLook DIRECTION_LOOKS[4] = {
	// North
	{ ":/gfx/panels/arrow_flat_top/03_arrows_flat_top_enabled_24x24.png",
	  ":/gfx/panels/arrow_flat_top/04_arrows_flat_top_hover_24x24.png",
	  ":/gfx/panels/arrow_flat_bottom/05_arrows_flat_bottom_enabled_checked_24x24.png",
	  ":/gfx/panels/arrow_flat_bottom/06_arrows_flat_bottom_hover_checked_24x24.png" },
	// South
	{ ":/gfx/panels/arrow_flat_bottom/03_arrows_flat_bottom_enabled_24x24.png",
	  ":/gfx/panels/arrow_flat_bottom/04_arrows_flat_bottom_hover_24x24.png",
	  ":/gfx/panels/arrow_flat_top/05_arrows_flat_top_enabled_checked_24x24.png",
	  ":/gfx/panels/arrow_flat_top/06_arrows_flat_top_hover_checked_24x24.png" },
	// East
	{ ":/gfx/panels/arrow_flat_right/03_arrows_flat_right_enabled_24x24.png",
	  ":/gfx/panels/arrow_flat_right/04_arrows_flat_right_hover_24x24.png",
	  ":/gfx/panels/arrow_flat_left/05_arrows_flat_left_enabled_checked_24x24.png",
	  ":/gfx/panels/arrow_flat_left/06_arrows_flat_left_hover_checked_24x24.png" },
	// West
	{ ":/gfx/panels/arrow_flat_left/03_arrows_flat_left_enabled_24x24.png",
	  ":/gfx/panels/arrow_flat_left/04_arrows_flat_left_hover_24x24.png",
	  ":/gfx/panels/arrow_flat_right/05_arrows_flat_right_enabled_checked_24x24.png",
	  ":/gfx/panels/arrow_flat_right/06_arrows_flat_right_hover_checked_24x24.png" }
};

} // namespace


PanelButton::PanelButton(QWidget * parent, Direction direction) :
	QToolButton(parent),
	m_direction(direction)
{
	setCheckable(true);
	setAutoRaise(true);
	// m_direction is the table index below: only 0 (North) to 3 (West) may pass.
	if (m_direction < North || m_direction > West)
		return;

	const DirectionLook & look = DIRECTION_LOOKS[m_direction];
	QIcon icon;
	// QIcon::On is used while the button is checked, QIcon::Active while the mouse is over it.
	icon.addFile(look.onNormal, QSize(), QIcon::Normal, QIcon::On);
	icon.addFile(look.onActive, QSize(), QIcon::Active, QIcon::On);
	icon.addFile(look.offNormal, QSize(), QIcon::Normal, QIcon::Off);
	icon.addFile(look.offActive, QSize(), QIcon::Active, QIcon::Off);
	setIcon(icon);

	if (m_direction == North || m_direction == South) {
		// Stretches along the panel's edge and caps only the thickness: the height here, the width
		// for East and West.
		setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
		setMaximumHeight(Style::PANEL_BUTTON_SIZE);
	}
	else {
		setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
		setMaximumWidth(Style::PANEL_BUTTON_SIZE);
	}
	retranslateUi();
}


// The key texts pass through the translator, so calling this again after a language change
// replaces the shortcut.
void PanelButton::retranslateUi() {
	switch (m_direction) {
		case North: setShortcut(QKeySequence(QCoreApplication::translate("PanelButton", "Alt+1"))); break;
		case South: setShortcut(QKeySequence(QCoreApplication::translate("PanelButton", "Alt+2"))); break;
		case East: setShortcut(QKeySequence(QCoreApplication::translate("PanelButton", "Alt+4"))); break;
		case West: setShortcut(QKeySequence(QCoreApplication::translate("PanelButton", "Alt+3"))); break;
		default: break;
	}
}

} // namespace QtVela
