#include "QtVela_CutTextToolTip.h"

#include <QEvent>
#include <QLineEdit>

#include "QtVela_ValidatingLineEdit.h"

namespace QtVela {

namespace {

/*! The object name of the helper, by which a line edit is found to have one. */
const char * const NAME = "cutTextToolTip";

/*! Keeps the tool tip of the line edit it is a child of. */
class CutTextToolTip : public QObject {
public:
	explicit CutTextToolTip(QLineEdit * edit) :
		QObject(edit),
		m_edit(edit)
	{
		setObjectName(NAME);
		edit->installEventFilter(this);
		connect(edit, &QLineEdit::textChanged, this, [this]() { update(); });
		update();
	}

protected:
	bool eventFilter(QObject * watched, QEvent * event) override {
		if (watched == m_edit && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
			update();
		return false;
	}

private:
	void update() {
		const QString text = m_edit->text();
		const bool cut = !text.isEmpty() && lineEditWidthForText(m_edit, text) > m_edit->width();
		m_edit->setToolTip(cut ? text : QString());
	}

	QLineEdit *	m_edit;
};

} // namespace


void showCutTextAsToolTip(QLineEdit * edit) {
	if (edit != nullptr && edit->findChild<QObject *>(NAME, Qt::FindDirectChildrenOnly) == nullptr)
		new CutTextToolTip(edit);
}

} // namespace QtVela
