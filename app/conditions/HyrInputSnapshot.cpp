/*
 * Records each input's state as a text keyed by widget pointer and later compares it with the live
 * widget, so the widgets must outlive the snapshot's use.
 */
#include "HyrInputSnapshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

void HyrInputSnapshot::take(const QList<QWidget *> & widgets) {
	m_states.clear();
	for (const QWidget * widget : widgets) {
		const QString s = state(widget);
		if (!s.isEmpty())
			m_states.insert(widget, s);
	}
}


bool HyrInputSnapshot::changed(const QWidget * input) const {
	const auto it = m_states.constFind(input);
	// An input without a noted state counts as changed, so the caller reads it afresh.
	return it == m_states.constEnd() || it.value() != state(input);
}


bool HyrInputSnapshot::changed(std::initializer_list<const QWidget *> inputs) const {
	for (const QWidget * input : inputs)
		if (changed(input))
			return true;
	return false;
}


bool HyrInputSnapshot::anyChanged() const {
	for (auto it = m_states.constBegin(); it != m_states.constEnd(); ++it)
		if (it.value() != state(it.key()))
			return true;
	return false;
}


QString HyrInputSnapshot::state(const QWidget * input) {
	// The prefix keeps an empty line edit's state from being empty, which take() would leave out.
	if (const QLineEdit * edit = qobject_cast<const QLineEdit *>(input))
		return "text:" + edit->text();
	// Index and text together tell apart entries with equal texts, and edited text under the same
	// index.
	if (const QComboBox * combo = qobject_cast<const QComboBox *>(input))
		return "entry:" + QString::number(combo->currentIndex()) + ":" + combo->currentText();
	const QAbstractButton * button = qobject_cast<const QAbstractButton *>(input);
	if (button != nullptr && button->isCheckable())
		return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
	return QString();
}
