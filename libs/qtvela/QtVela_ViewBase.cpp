/*
 * Arranges a centre panel and up to three side panels in nested splitters, with edge buttons that
 * show and hide them. initPanels() must run before the panels can be switched, since it creates
 * the buttons and splitters that the other methods use. For west and east, the button's checked
 * state is the input: a click or setPanelVisible() sets it, and the slot then shows or hides the
 * panel and recomputes the splitter sizes. The south panel is switched through its container,
 * which also holds its separator and side buttons. The settings methods save and restore
 * visibility only, not widths.
 */
#include "QtVela_ViewBase.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include "QtVela_Assert.h"
#include "QtVela_PanelButton.h"
#include "QtVela_PushButton.h"
#include "QtVela_Style.h"

namespace QtVela {

ViewBase::ViewBase(QWidget * parent, QKeySequence keySequence) :
	QWidget(parent)
{
	m_viewButton = new PushButton(this);
	// a shortcut needs an owner: the window the view sits in, or the view while it has none
	m_shortcut = new QShortcut(keySequence, parent != nullptr ? parent : this);
	// Qt fires a shortcut only while its parent widget is visible. Owned by the view's parent, the
	// key therefore also works while the view itself is hidden.
	m_shortcut->setContext(Qt::WindowShortcut);
}


void ViewBase::initPanels(QWidget * centerPanel, QWidget * westPanel, QWidget * eastPanel, QWidget * southPanel,
						  bool southEastButtonEnabled, bool southWestButtonEnabled)
{
	QTVELA_ASSERT(centerPanel != NULL);
	// The splitter doubles as the mark that the layout exists, so this check must precede its
	// creation below.
	QTVELA_ASSERT(m_hSplitter == nullptr); // once only
	m_centerPanel = centerPanel;
	m_westPanel = westPanel;
	m_eastPanel = eastPanel;
	m_southPanel = southPanel;

	m_topRowContainer = new QWidget(this);
	m_southContainer = new QWidget(this);
	QVBoxLayout * mainLayout = new QVBoxLayout;
	QHBoxLayout * topLayout = new QHBoxLayout;
	m_hSplitter = new QSplitter(this);

	m_westPanelButton = new PanelButton(this, PanelButton::West);
	topLayout->addWidget(m_westPanelButton);
	if (m_westPanel != nullptr) {
		m_hSplitter->addWidget(m_westPanel);
		// A first width for the slot to use when it shows the panel; later the slot replaces it
		// with the width the panel had when it was hidden.
		m_westWidth = m_westPanel->sizeHint().width();
		connect(m_westPanelButton, &QToolButton::clicked, this, &ViewBase::on_westPanelButton_Clicked);
	}
	else {
		// The button keeps its place at the edge but stays unconnected, so the slot's assertion on
		// the panel cannot be hit by a click.
		m_westPanelButton->setEnabled(false);
	}

	// The order of insertion fixes the splitter indexes as west, centre, east; setSplitterSizes()
	// and the stretch factor at the end depend on it.
	m_hSplitter->addWidget(m_centerPanel);
	// Dragging a handle cannot squeeze a panel to nothing, so a panel disappears only by being
	// hidden and the button state stays meaningful.
	m_hSplitter->setChildrenCollapsible(false);

	m_eastPanelButton = new PanelButton(this, PanelButton::East);
	if (m_eastPanel != nullptr) {
		m_hSplitter->addWidget(m_eastPanel);
		m_eastWidth = m_eastPanel->sizeHint().width();
		connect(m_eastPanelButton, &QToolButton::clicked, this, &ViewBase::on_eastPanelButton_Clicked);
	}
	else {
		m_eastPanelButton->setEnabled(false);
	}
	topLayout->addWidget(m_hSplitter);
	topLayout->addWidget(m_eastPanelButton);

	m_southPanelButton = new PanelButton(this, PanelButton::South);
	m_southPanelButton->setShortcut(QKeySequence());

	if (m_southPanel != nullptr) {
		m_spEastButton = new PanelButton(this, PanelButton::East);
		m_spWestButton = new PanelButton(this, PanelButton::West);
		for (PanelButton * b : { m_spEastButton, m_spWestButton }) {
			// These buttons have the same directions as the outer ones. Clearing their keys keeps
			// two buttons from answering to one key, which Qt would treat as ambiguous.
			b->setShortcut(QKeySequence());
			b->setMaximumWidth(Style::PANEL_BUTTON_SIZE);
			b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
		}
		if (southEastButtonEnabled)
			connect(m_spEastButton, &QToolButton::clicked, this, &ViewBase::on_spEastButton_Clicked);
		else
			m_spEastButton->setEnabled(false);
		if (southWestButtonEnabled)
			connect(m_spWestButton, &QToolButton::clicked, this, &ViewBase::on_spWestButton_Clicked);
		else
			m_spWestButton->setEnabled(false);

		// The vertical splitter handles the container, not the panel, so the panel's own size
		// policy has to be passed on to it.
		m_southContainer->setSizePolicy(m_southPanel->sizePolicy());
		m_southContainer->resize(m_southPanel->width(), Style::SOUTH_PANEL_HEIGHT);
		QVBoxLayout * southLayout = new QVBoxLayout(m_southContainer);
		southLayout->setContentsMargins(0, 0, 0, 0);
		QFrame * line = new QFrame(m_southContainer);
		line->setFrameShape(QFrame::HLine);
		line->setFrameShadow(QFrame::Sunken);
		southLayout->addWidget(line);
		QHBoxLayout * southRow = new QHBoxLayout;
		southRow->setContentsMargins(0, 0, 0, 0);
		southRow->setSpacing(1);
		southRow->addWidget(m_spWestButton);
		southRow->addWidget(m_southPanel);
		southRow->addWidget(m_spEastButton);
		southLayout->addLayout(southRow);

		m_vSplitter = new QSplitter(Qt::Vertical, this);
		m_vSplitter->setChildrenCollapsible(false);
		m_vSplitter->addWidget(m_topRowContainer);
		m_vSplitter->addWidget(m_southContainer);
		// Index 0 is the top row, which is meant to take the extra height when the window grows.
		m_vSplitter->setStretchFactor(0, 1);
		mainLayout->addWidget(m_vSplitter);

		connect(m_southPanelButton, &QToolButton::clicked, this, &ViewBase::on_southPanelButton_Clicked);
	}
	else {
		// Without a south panel, m_vSplitter and the two side buttons stay null, and so do the
		// results of spEastButton() and spWestButton().
		m_southPanelButton->setEnabled(false);
		mainLayout->addWidget(m_topRowContainer);
		// nothing goes below the top row
		m_southContainer->hide();
	}
	mainLayout->addWidget(m_southPanelButton);

	topLayout->setContentsMargins(0, 0, 0, 0);
	topLayout->setSpacing(1);
	m_topRowContainer->setLayout(topLayout);
	mainLayout->setContentsMargins(0, 0, 0, 0);
	mainLayout->setSpacing(1);
	setLayout(mainLayout);

	// Brings buttons and sizes in line with the panels' present state. isVisibleTo() is used
	// because isVisible() is false for every panel until the view itself is shown. West follows
	// east so that its size calculation already sees the east button's final state.
	if (m_eastPanel != nullptr)
		setPanelVisible(m_eastPanel, m_eastPanel->isVisibleTo(this));
	if (m_westPanel != nullptr)
		setPanelVisible(m_westPanel, m_westPanel->isVisibleTo(this));
	if (m_southPanel != nullptr)
		setPanelVisible(m_southPanel, m_southPanel->isVisibleTo(this));

	// Picks the index of the centre panel: 1 behind a west panel, 0 without one.
	m_hSplitter->setStretchFactor(m_westPanel != nullptr ? 1 : 0, 1);
}


// QSplitter assigns sizes by index, so a missing panel must not get an entry: without a west panel
// the list is centre, east.
void ViewBase::setSplitterSizes(int west, int center, int east) {
	QList<int> sizes;
	if (m_westPanel != nullptr)
		sizes.append(west);
	sizes.append(center);
	if (m_eastPanel != nullptr)
		sizes.append(east);
	m_hSplitter->setSizes(sizes);
}


void ViewBase::on_westPanelButton_Clicked() {
	QTVELA_ASSERT(m_westPanel != NULL);
	// The shown neighbour's current width is taken, not the remembered one, because the user may
	// have dragged the handle since.
	const int e = (m_eastPanel != nullptr && m_eastPanelButton->isChecked()) ? m_eastPanel->width() : 0;
	int w = 0;
	if (m_westPanelButton->isChecked()) {
		w = m_westWidth;
		m_westPanel->show();
	}
	else {
		// Must be read before hide(), so that the next show restores the width the user had set.
		m_westWidth = m_westPanel->width();
		m_westPanel->hide();
	}
	// The centre gets what is left: with a splitter of 1000, a handle of 5, west 200 and no east
	// panel it is 1000 - 5 - 200 - 0 - 1 = 794. The lower limit of 10 keeps a wide west panel from
	// pushing the value to zero or below.
	const int c = std::max(10, m_hSplitter->width() - m_hSplitter->handleWidth() - w - e - 1);
	setSplitterSizes(w, c, e);
}


void ViewBase::on_eastPanelButton_Clicked() {
	QTVELA_ASSERT(m_eastPanel != NULL);
	const int w = (m_westPanel != nullptr && m_westPanelButton->isChecked()) ? m_westPanel->width() : 0;
	int e = 0;
	if (m_eastPanelButton->isChecked()) {
		e = m_eastWidth;
		m_eastPanel->show();
	}
	else {
		m_eastWidth = m_eastPanel->width();
		m_eastPanel->hide();
	}
	// unlike the west side, the centre may end up narrower than 10 here
	const int c = m_hSplitter->width() - m_hSplitter->handleWidth() - w - e - 1;
	setSplitterSizes(w, c, e);
}


void ViewBase::on_southPanelButton_Clicked() {
	QTVELA_ASSERT(m_southPanel != NULL);
	// Hiding the container instead of the panel also removes the separator and side buttons, and
	// the top row gets the height.
	m_southContainer->setVisible(m_southPanelButton->isChecked());
}


void ViewBase::on_spEastButton_Clicked() {
	// Only clicks arrive here; setChecked() from code does not emit clicked() and so sends no
	// signal to the view's users.
	emit spEastButtonChecked(m_spEastButton->isChecked());
}


void ViewBase::on_spWestButton_Clicked() {
	emit spWestButtonChecked(m_spWestButton->isChecked());
}


void ViewBase::setPanelVisible(QWidget * w, bool visible) {
	QTVELA_ASSERT(w != NULL);
	if (w == m_westPanel) {
		// The slot reads the checked state, so it is set first; as setChecked() emits no
		// clicked(), the slot has to be called explicitly.
		m_westPanelButton->setChecked(visible);
		on_westPanelButton_Clicked();
	}
	else if (w == m_eastPanel) {
		m_eastPanelButton->setChecked(visible);
		on_eastPanelButton_Clicked();
	}
	else if (w == m_southPanel) {
		m_southContainer->setVisible(visible);
		m_southPanelButton->setChecked(visible);
	}
}


void ViewBase::setPanelButtonEnabled(QWidget * w, bool enabled) {
	QTVELA_ASSERT(w != NULL);
	if (w == m_westPanel) {
		m_westPanelButton->setEnabled(enabled);
	}
	else if (w == m_eastPanel) {
		m_eastPanelButton->setEnabled(enabled);
	}
	else if (w == m_southPanel) {
		// All three south buttons switch together. Neither the panel's visibility nor the checked
		// states change.
		m_spEastButton->setEnabled(enabled);
		m_spWestButton->setEnabled(enabled);
		m_southPanelButton->setEnabled(enabled);
	}
}


void ViewBase::writeSettings(QSettings & settings) {
	// Views that share a settings object need distinct object names, or they overwrite each
	// other's keys.
	settings.beginGroup(objectName());
	// Relative to the view, so the right state is stored even if the view is hidden or its window
	// already closed.
	if (m_westPanel != nullptr)
		settings.setValue("wPV", m_westPanel->isVisibleTo(this));
	if (m_eastPanel != nullptr)
		settings.setValue("ePV", m_eastPanel->isVisibleTo(this));
	if (m_southPanel != nullptr)
		settings.setValue("sPV", m_southContainer->isVisibleTo(this));
	settings.endGroup();
}


void ViewBase::readSettings(QSettings & settings) {
	settings.beginGroup(objectName());
	if (m_westPanel != nullptr) {
		// Set directly instead of through setPanelVisible(), whose slot would recompute the
		// splitter sizes.
		m_westPanel->setVisible(settings.value("wPV", m_westPanel->isVisibleTo(this)).toBool());
		// Overrides an earlier setPanelButtonEnabled(); a view that wants the button disabled has
		// to do so after this call.
		m_westPanelButton->setEnabled(true);
		m_westPanelButton->setChecked(m_westPanel->isVisibleTo(this));
	}
	else if (m_westPanelButton != nullptr) {
		m_westPanelButton->setEnabled(false);
	}
	if (m_eastPanel != nullptr) {
		m_eastPanel->setVisible(settings.value("ePV", m_eastPanel->isVisibleTo(this)).toBool());
		m_eastPanelButton->setEnabled(true);
		m_eastPanelButton->setChecked(m_eastPanel->isVisibleTo(this));
	}
	if (m_southPanel != nullptr) {
		m_southContainer->setVisible(settings.value("sPV", m_southPanel->isVisibleTo(this)).toBool());
		m_spEastButton->setEnabled(true);
		m_spWestButton->setEnabled(true);
		m_southPanelButton->setEnabled(true);
		// The panel counts as visible to the view only if its container is shown too, so the
		// button follows the state just restored.
		m_southPanelButton->setChecked(m_southPanel->isVisibleTo(this));
	}
	settings.endGroup();
}


// Empty rather than pure virtual, so a view with nothing to store needs no override.
void ViewBase::saveAllOpenSubContents() {
}

} // namespace QtVela
