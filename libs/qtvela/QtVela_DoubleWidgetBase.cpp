/*
 * Keeps two widgets in one row and switches between them by visibility alone: toggleWidgets() goes
 * through setFirstVisible(), which flips both and then emits widgetsChanged().
 */
#include "QtVela_DoubleWidgetBase.h"

#include <QHBoxLayout>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "QtVela_Assert.h"

namespace QtVela {

DoubleWidgetBase::DoubleWidgetBase(QWidget * first, QWidget * second, QWidget * parent) :
	QWidget(parent),
	m_first(first),
	m_second(second)
{
	QTVELA_ASSERT(first != nullptr && second != nullptr && first != second);
	m_first->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	m_second->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	QHBoxLayout * layout = new QHBoxLayout;
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(0);
	layout->addWidget(m_first);
	layout->addWidget(m_second);
	setLayout(layout);
	// One is visible and one hidden from the start: setFirstVisible() tests the first widget alone
	// and relies on the second being its opposite.
	m_first->setVisible(true);
	m_second->setVisible(false);
}


void DoubleWidgetBase::setFirstVisible(bool firstVisible) {
	const char * const FUNC_ID = "[DoubleWidgetBase::setFirstVisible]";
	// isVisibleTo() leaves the state of this widget's own parents aside, so the test also holds
	// before the window is shown. Asking for the present state emits nothing.
	if (m_first->isVisibleTo(this) == firstVisible)
		return;
	KOR::KOR_Message(KOR::FormatString("Setting first widget %1.\n").arg(firstVisible ? "visible" : "invisible"),
					 KOR::MSG_PROGRESS, FUNC_ID, 4);
	m_first->setVisible(firstVisible);
	m_second->setVisible(!firstVisible);
	emit widgetsChanged();
	KOR::KOR_Message("Toggling visibility done.\n", KOR::MSG_PROGRESS, FUNC_ID, 4);
}


void DoubleWidgetBase::toggleWidgets() {
	setFirstVisible(!m_first->isVisibleTo(this));
}

} // namespace QtVela
