/*
 * Removes control characters from line edits and plain text edits across the application.
 * install() puts one filter on the application object, which meets an edit at its Polish event and
 * passes it to watch(); from then on the edit's own change signal triggers the cleaning and a tool
 * tip.
 */
#include "QtVela_ControlCharacterGuard.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>

namespace QtVela {

namespace {

// Tab, line feed and carriage return are kept: 0x0B is forbidden, 0x09 is not.
bool forbidden(QChar c) {
	const ushort u = c.unicode();
	return u >= 0x01 && u <= 0x1F && u != 0x09 && u != 0x0A && u != 0x0D;
}

bool holdsForbidden(const QString & text) {
	for (QChar c : text)
		if (forbidden(c))
			return true;
	return false;
}

/*! Marks an edit as watched, so that it is connected once. */
const char * const WATCHED = "QtVela_ControlCharacterGuard_watched";

void tell(QWidget * field) {
	QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), ControlCharacterGuard::message(), field);
}

} // namespace


QString ControlCharacterGuard::message() {
	return tr("Control characters cannot be stored in a project file; they were left out.");
}


QString ControlCharacterGuard::allowedText(const QString & text) {
	QString allowed;
	allowed.reserve(text.size());
	for (QChar c : text)
		if (!forbidden(c))
			allowed += c;
	return allowed;
}


// Does nothing before the application object exists, and may then be called again. Edits polished
// before the installation are not picked up.
void ControlCharacterGuard::install() {
	static ControlCharacterGuard * guard = nullptr;
	if (guard != nullptr || qApp == nullptr)
		return;
	guard = new ControlCharacterGuard;
	guard->setParent(qApp);
	qApp->installEventFilter(guard);
}


void ControlCharacterGuard::watch(QLineEdit * edit) {
	if (edit == nullptr || edit->property(WATCHED).toBool())
		return;
	edit->setProperty(WATCHED, true);
	// textEdited() is not emitted for setText(), so the correction below does not call this
	// handler again, and text set by the program is not filtered.
	QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString & text) {
		if (!holdsForbidden(text))
			return;
		// the cursor stays behind what was typed, less the characters taken out before it
		const int cursor = edit->cursorPosition();
		// With a, b, 0x01, c and the cursor at 4, three characters remain before it, so one was
		// removed and the cursor goes to 3. It must be read before setText(), which moves it to
		// the end.
		const int removedBefore = cursor - allowedText(text.left(cursor)).size();
		edit->setText(allowedText(text));
		edit->setCursorPosition(cursor - removedBefore);
		tell(edit);
	});
}


void ControlCharacterGuard::watch(QPlainTextEdit * edit) {
	if (edit == nullptr || edit->property(WATCHED).toBool())
		return;
	edit->setProperty(WATCHED, true);
	// textChanged() also fires for the removal made here; that nested call finds nothing forbidden
	// and returns.
	QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit]() {
		const QString text = edit->toPlainText();
		if (!holdsForbidden(text))
			return;
		// each character is taken out where it stands, so that the rest of the document (and
		// its undo history before) stays
		QTextCursor cursor(edit->document());
		// Groups the removals into one undo step.
		cursor.beginEditBlock();
		// Runs from the end, so that a removal does not shift the positions still to be visited.
		for (int i = text.size() - 1; i >= 0; --i) {
			if (!forbidden(text[i]))
				continue;
			cursor.setPosition(i);
			cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
			cursor.removeSelectedText();
		}
		cursor.endEditBlock();
		tell(edit);
	});
}


bool ControlCharacterGuard::eventFilter(QObject * watched, QEvent * event) {
	if (event->type() == QEvent::Polish) {
		if (QLineEdit * line = qobject_cast<QLineEdit *>(watched))
			watch(line);
		else if (QPlainTextEdit * plain = qobject_cast<QPlainTextEdit *>(watched))
			watch(plain);
	}
	// The event is only observed and goes on to the edit.
	return QObject::eventFilter(watched, event);
}

} // namespace QtVela
