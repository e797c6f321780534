#include "QtVela_RefusedInput.h"

#include <algorithm>
#include <vector>

#include <QWidget>

#include "QtVela_DoubleSpinBox.h"
#include "QtVela_ValidatingLineEdit.h"

namespace QtVela {

namespace {

/*! Whether the user can type into the input now: shown in its window, enabled. */
bool typedInto(const QWidget * input) {
	return input->isEnabled() && (input == input->window() || input->isVisibleTo(input->window()));
}

} // namespace


QString refusalOfInput(const QWidget * input) {
	if (input == nullptr || !typedInto(input))
		return QString();
	if (const DoubleSpinBox * box = qobject_cast<const DoubleSpinBox *>(input))
		return box->isReadOnly() ? QString() : box->refusalOfShownText();
	if (const ValidatingLineEdit * edit = qobject_cast<const ValidatingLineEdit *>(input))
		return edit->isReadOnly() ? QString() : edit->refusal();
	return QString();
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
	QWidget * window = area->window();
	QWidget * w = window;
	do {
		if (std::find(refusing.begin(), refusing.end(), w) != refusing.end())
			return w;
		w = w->nextInFocusChain();
	} while (w != nullptr && w != window);
	return refusing.front();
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
