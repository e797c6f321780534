/*
 * Lays out the tool buttons of a vertical bar and keeps track of the current view. The buttons do
 * nothing by themselves until they get default actions; the language button is the exception, as
 * its click is connected here to the popup of the language menu. View changes go through
 * setCurrentView(), which records the view, unchecks the other two actions and then tells the
 * listeners.
 */
#include "HyrButtonBar.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <QtVela_Assert.h>

namespace {

/*! A 32 x 32 auto-raise button with the icon of the resource and the tool tip. */
void setupToolButton(QToolButton * button, const QString & iconPath, const QString & toolTip) {
	button->setIcon(QIcon(iconPath));
	button->setIconSize(QSize(32, 32));
	button->setAutoRaise(true);
	button->setToolTip(toolTip);
}

/*! A 32 x 32 auto-raise button; icon and tool tip come from its default action. */
void setupToolButton(QToolButton * button) {
	button->setIconSize(QSize(32, 32));
	button->setAutoRaise(true);
}

/*! A vertical gap of the given height; on a screen too low for the bar with its gaps, the gaps
	give way (the window could not shrink below the screen's height otherwise).
*/
QSpacerItem * verticalGap(int height) {
	// Maximum makes the height an upper limit: the gap may shrink but not grow. The four gaps of
	// the bar can thus give up 20 + 20 + 40 + 60 = 140 pixels.
	return new QSpacerItem(20, height, QSizePolicy::Preferred, QSizePolicy::Maximum);
}

} // namespace


HyrButtonBar::HyrButtonBar(QWidget * parent) :
	QWidget(parent)
{
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(4, 4, 4, 4);

	m_toolButtonAbout = new QToolButton(this);
	m_toolButtonNew = new QToolButton(this);
	m_toolButtonSave = new QToolButton(this);
	m_toolButtonOpen = new QToolButton(this);
	m_toolButtonProjectInformation = new QToolButton(this);
	m_toolButtonConstruction = new QToolButton(this);
	m_toolButtonSimulation = new QToolButton(this);
	m_toolButtonPostProcessing = new QToolButton(this);
	m_toolButtonUndo = new QToolButton(this);
	m_toolButtonRedo = new QToolButton(this);
	m_toolButtonSwitchLanguage = new QToolButton(this);
	m_toolButtonQuit = new QToolButton(this);

	layout->addWidget(m_toolButtonAbout);
	layout->addWidget(m_toolButtonNew);
	layout->addWidget(m_toolButtonOpen);
	layout->addWidget(m_toolButtonSave);
	layout->addItem(verticalGap(20));
	layout->addWidget(m_toolButtonUndo);
	layout->addWidget(m_toolButtonRedo);
	layout->addItem(verticalGap(20));
	layout->addWidget(m_toolButtonProjectInformation);
	layout->addItem(verticalGap(40));
	layout->addWidget(m_toolButtonConstruction);
	layout->addWidget(m_toolButtonSimulation);
	layout->addItem(verticalGap(60));
	layout->addWidget(m_toolButtonPostProcessing);
	// Takes up the spare height, which keeps the last two buttons at the bottom edge.
	layout->addStretch(1);
	layout->addWidget(m_toolButtonSwitchLanguage);
	layout->addWidget(m_toolButtonQuit);

	// The language button is left out because it has no default action to supply its icon and tool
	// tip.
	for (QToolButton * button : { m_toolButtonAbout, m_toolButtonNew, m_toolButtonSave, m_toolButtonOpen,
								  m_toolButtonProjectInformation, m_toolButtonConstruction, m_toolButtonSimulation,
								  m_toolButtonPostProcessing, m_toolButtonUndo, m_toolButtonRedo, m_toolButtonQuit })
	{
		setupToolButton(button);
	}
	setupToolButton(m_toolButtonSwitchLanguage, ":/gfx/actions/32x32/switch_language_32x32.png",
					tr("Change currently used language."));

	m_languageMenu = new QMenu(this);
	// Set directly, so building the bar emits no currentViewChanged().
	m_currentView = 1;
	connect(m_toolButtonSwitchLanguage, &QToolButton::clicked, this, &HyrButtonBar::onToolButtonSwitchLanguageClicked);
}


void HyrButtonBar::setCurrentView(int view) {
	QTVELA_ASSERT(view >= 0 && view <= 2);
	m_currentView = view;
	// The array index is the view number, so the order must stay 0, 1, 2.
	QToolButton * const viewButtons[3] = { m_toolButtonProjectInformation, m_toolButtonConstruction, m_toolButtonSimulation };
	for (int v = 0; v < 3; ++v) {
		if (v == view)
			continue;
		// A button has no default action until one is assigned. Unchecking emits toggled() but not
		// triggered(), so a handler on triggered() is not entered again from here.
		if (QAction * action = viewButtons[v]->defaultAction())
			action->setChecked(false);
	}
	// Comes last, so that listeners already find the new m_currentView and the other two actions
	// unchecked.
	emit currentViewChanged(view);
}


void HyrButtonBar::onToolButtonSwitchLanguageClicked() {
	// The button's pos() is relative to the bar, its parent, so the bar has to do the mapping.
	// popup() returns at once, without waiting for a choice.
	m_languageMenu->popup(mapToGlobal(m_toolButtonSwitchLanguage->pos()));
}
