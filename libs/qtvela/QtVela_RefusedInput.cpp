#include "QtVela_RefusedInput.h"

#include <algorithm>
#include <vector>

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QWidget>

#include "QtVela_DoubleSpinBox.h"
#include "QtVela_ValidatingLineEdit.h"

namespace QtVela {

namespace {

/*! The tool box that shows its item in 'w' (the scroll area a tool box puts around each page),
	with the item's index; null for any other widget.
*/
QToolBox * toolBoxShowingPageIn(const QWidget * w, int & index) {
	const QScrollArea * area = qobject_cast<const QScrollArea *>(w);
	QToolBox * box = area != nullptr ? qobject_cast<QToolBox *>(w->parentWidget()) : nullptr;
	if (box == nullptr || area->widget() == nullptr)
		return nullptr;
	index = box->indexOf(area->widget());
	return index >= 0 ? box : nullptr;
}


/*! The tab widget whose page 'w' is, with the page's index; null for any other widget. */
QTabWidget * tabWidgetOfPage(const QWidget * w, int & index) {
	const QStackedWidget * stack = qobject_cast<const QStackedWidget *>(w->parentWidget());
	QTabWidget * tabs = stack != nullptr ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
	if (tabs == nullptr)
		return nullptr;
	index = tabs->indexOf(const_cast<QWidget *>(w));
	return index >= 0 ? tabs : nullptr;
}


/*! Whether 'w' is a page that the user can turn to in its tab widget, tool box or stacked
	widget: its tab shows and is enabled, its tool box item is enabled, or it is a page of a
	stacked widget (the owner's control turns to it).
*/
bool isPageToTurnTo(const QWidget * w) {
	int index = -1;
	if (const QTabWidget * tabs = tabWidgetOfPage(w, index))
		return tabs->isTabVisible(index) && tabs->isTabEnabled(index);
	if (const QToolBox * box = toolBoxShowingPageIn(w, index))
		return box->isItemEnabled(index);
	const QStackedWidget * stack = qobject_cast<const QStackedWidget *>(w->parentWidget());
	return stack != nullptr && stack->indexOf(const_cast<QWidget *>(w)) >= 0;
}


/*! The parts between the input and 'top' (its window or an ancestor counted as shown) that are
	hidden (the input itself first), and whether each of them is a page to turn to; false when
	one is hidden otherwise.
*/
bool hiddenPagesOf(const QWidget * input, const QWidget * top, std::vector<QWidget *> * pages) {
	for (const QWidget * w = input; w != nullptr && w != top; w = w->parentWidget()) {
		if (!w->isHidden())
			continue;
		if (!isPageToTurnTo(w))
			return false;
		if (pages != nullptr)
			pages->push_back(const_cast<QWidget *>(w));
	}
	return true;
}


/*! Why the input refuses its text as refusalOfInput() tells it, with 'top' (its window or an
	ancestor) counted as shown.
*/
QString refusalOfInputBelow(const QWidget * input, const QWidget * top) {
	// the user can type into it: enabled, and shown or on a page behind another
	if (!input->isEnabled() || (input != top && !hiddenPagesOf(input, top, nullptr)))
		return QString();
	if (const DoubleSpinBox * box = qobject_cast<const DoubleSpinBox *>(input))
		return box->isReadOnly() ? QString() : box->refusalOfShownText();
	if (const ValidatingLineEdit * edit = qobject_cast<const ValidatingLineEdit *>(input))
		return edit->isReadOnly() ? QString() : edit->refusal();
	return QString();
}

} // namespace


QString refusalOfInput(const QWidget * input) {
	return input != nullptr ? refusalOfInputBelow(input, input->window()) : QString();
}


bool holdsRefusedInputOnceShown(const QWidget * area) {
	if (area == nullptr)
		return false;
	if (!refusalOfInputBelow(area, area).isEmpty())
		return true;
	const QList<QWidget *> inputs = area->findChildren<QWidget *>();
	return std::any_of(inputs.begin(), inputs.end(),
					   [area](const QWidget * w) { return !refusalOfInputBelow(w, area).isEmpty(); });
}


bool inputOnPageBehind(const QWidget * input) {
	if (input == nullptr || input == input->window())
		return false;
	std::vector<QWidget *> pages;
	return hiddenPagesOf(input, input->window(), &pages) && !pages.empty();
}


void bringPagesOfInputToFront(QWidget * input) {
	std::vector<QWidget *> pages;
	if (input == nullptr || input == input->window() || !hiddenPagesOf(input, input->window(), &pages) || pages.empty())
		return;
	// the outermost first: an inner tab widget shows its page once its own page shows
	for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
		int index = -1;
		if (QTabWidget * tabs = tabWidgetOfPage(*page, index))
			tabs->setCurrentIndex(index);
		else if (QToolBox * box = toolBoxShowingPageIn(*page, index))
			box->setCurrentIndex(index);
		else if (QStackedWidget * stack = qobject_cast<QStackedWidget *>((*page)->parentWidget()))
			stack->setCurrentWidget(*page);
	}
}


QWidget * firstRefusingInput(QWidget * area) {
	if (area == nullptr)
		return nullptr;
	std::vector<QWidget *> refusing;
	if (!refusalOfInput(area).isEmpty())
		refusing.push_back(area);
	for (QWidget * w : area->findChildren<QWidget *>()) {
		if (!refusalOfInput(w).isEmpty())
			refusing.push_back(w);
	}
	if (refusing.size() <= 1)
		return refusing.empty() ? nullptr : refusing.front();
	// in the order of the Tab key; inputs outside the chain after those in it, as made
	std::vector<QWidget *> ordered;
	QWidget * window = area->window();
	QWidget * w = window;
	do {
		if (std::find(refusing.begin(), refusing.end(), w) != refusing.end()
			&& std::find(ordered.begin(), ordered.end(), w) == ordered.end())
			ordered.push_back(w);
		w = w->nextInFocusChain();
	} while (w != nullptr && w != window);
	for (QWidget * input : refusing) {
		if (std::find(ordered.begin(), ordered.end(), input) == ordered.end())
			ordered.push_back(input);
	}
	// one the user sees before one on a page behind, which would turn the page
	const auto shown = std::find_if(ordered.begin(), ordered.end(),
									[](const QWidget * input) { return !inputOnPageBehind(input); });
	return shown != ordered.end() ? *shown : ordered.front();
}


bool holdBackRefusedInput(QWidget * area) {
	QWidget * input = firstRefusingInput(area);
	if (input == nullptr)
		return false;
	if (DoubleSpinBox * box = qobject_cast<DoubleSpinBox *>(input))
		return box->holdBack();
	if (ValidatingLineEdit * edit = qobject_cast<ValidatingLineEdit *>(input))
		return edit->holdBack();
	return false;
}

} // namespace QtVela
