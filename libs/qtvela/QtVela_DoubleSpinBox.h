#ifndef QtVela_DoubleSpinBoxH
#define QtVela_DoubleSpinBoxH

#include <QDoubleSpinBox>

#include "QtVela_Export.h"

namespace QtVela {

/*! A spin box of a floating-point number that reads typed text as every number input of the
	suite does (QString2Double()): in the suite's number locale or in the C form, so that with a
	German locale "0,25" and "0.25" are both a quarter; a group separator is never guessed
	("1.000,5" is refused, where QDoubleSpinBox would take "0.25" for 25; a German "1.000" may mean
	a thousand or one and is refused as well). Shown in the suite's number locale (QtVela::Locale,
	without group separators) with decimals() decimals.

	A typed text is taken when the editing ends (Return, leaving the box, a step of the arrows
	or finishEditing()), never from an intermediate text while it is typed (keyboard tracking is
	off, so valueChanged() comes at the end of the editing): "1.000" on its way to "1.000,5" does
	not become 1. At the end a text is taken only when it is one number within the range that
	needs no more than decimals() decimals ("1,255" in a box of 2 decimals is refused, not cut to
	1,25); any other text is refused: the value stays as it was, and the box says why in a note
	beside it (QtVela::RefusalNote, refusalShown()). A refused text is never replaced behind the
	user's back: the box keeps it, in the error colour with the reason as tool tip, until the
	user types over it or steps (a step starts from the value, which it shows again). A Return on
	a refused text ends no dialog; owners hold back their OK while a box refuses its text
	(holdsRefusedText(), QtVela::holdBackRefusedInput()). While typing, characters that cannot
	belong to a number are refused at once. GUI thread only.
*/
class QTVELA_EXPORT DoubleSpinBox : public QDoubleSpinBox {
	Q_OBJECT
public:
	explicit DoubleSpinBox(QWidget * parent = nullptr);

	QValidator::State validate(QString & text, int & pos) const override;
	/*! The number of the text (prefix, suffix and blanks around it aside); the current value when
		the text is none.
	*/
	double valueFromText(const QString & text) const override;
	/*! The value with decimals() decimals in QtVela::Locale. */
	QString textFromValue(double value) const override;
	/*! Leaves the text as it is: QDoubleSpinBox would drop group separators from it. */
	void fixup(QString & text) const override;

	/*! The number of a text of this box (prefix, suffix and blanks around it aside) as
		QString2Double() reads it; 'ok' (required) tells whether it is one.
	*/
	double numberOfText(const QString & text, bool * ok) const;

	/*! Why the text cannot become the box's value (not a number, outside the range, more
		decimals than the box has); empty when it can.
	*/
	QString refusalOfText(const QString & text) const;

	/*! Ends the editing as leaving the box does: the typed text becomes the value, or it is
		refused (the box keeps the text, says why and its value stays). Returns false for a
		refused text. Owners that read value() while the box may still be edited (an item
		delegate committing its editor) call this instead of interpretText(), which would show
		the value in place of a refused text.
	*/
	bool finishEditing();

	/*! Why the text the box shows cannot become its value, with the value that stays ("1,255 has
		more than 2 decimals. The previous value 1,00 stays."); empty while it can (the text shows
		the value, or a number the box takes has been typed).
	*/
	QString refusalOfShownText() const;
	/*! The box shows a text it refuses. */
	bool holdsRefusedText() const { return !refusalOfShownText().isEmpty(); }
	/*! Sets the value as an owner that shows its data again does (a page refreshed when it
		shows): while the box shows a text it refuses, the text stays in the field, marked in the
		error colour, and the value becomes the previous value its refusal names; otherwise as
		setValue().
	*/
	void setValueKeepingRefusedText(double value);
	/*! When the box shows a text it refuses: its page comes to the front when it lies behind
		another (QtVela::bringPagesOfInputToFront()), the note beside it says why, the focus goes
		into it with its text selected, and the result is true. False (and nothing done) otherwise.
	*/
	bool holdBack();

	/*! Why a number typed into a box of the range and decimals cannot be its value, with 'shown'
		as the number's text in the message; empty when it can. The rule of every number box and
		of inputs that hand their number to one.
	*/
	static QString refusalOfNumber(double number, double minimum, double maximum, int decimals,
								   const QString & shown);
	/*! Whether the number needs no more than 'decimals' decimals (it is its own value rounded
		to them).
	*/
	static bool fitsDecimals(double number, int decimals);

	/*! The text of the refusal the note at an input shows at the moment; empty while none shows. */
	static QString refusalShown();

signals:
	/*! A typed text was refused at the end of the editing; the message says why. */
	void textRefused(const QString & message);

protected:
	void focusOutEvent(QFocusEvent * event) override;
	void hideEvent(QHideEvent * event) override;
	void showEvent(QShowEvent * event) override;
	void keyPressEvent(QKeyEvent * event) override;
	void stepBy(int steps) override;
	/*! Takes the error colour away once the field shows another text than the refused one. */
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	/*! The text without prefix, suffix and the blanks around the number. */
	QString coreText(const QString & text) const;
	/*! Shows the text again that QDoubleSpinBox replaced by the value. */
	void keepText(const QString & text);
	/*! Shows the message beside the box, marks the refused text and emits textRefused(). */
	void tellRefusal(const QString & message);
	/*! The error colour and the message as tool tip of the field, while it shows 'text'. */
	void markRefused(const QString & text, const QString & message);
	void unmarkRefused();

	/*! The refused text marked in the error colour; null while none is. */
	QString		m_markedText;
	bool		m_marked = false;
	/*! The palettes of the box and of its field before the marking, given back with it. */
	QPalette	m_paletteBeforeMark;
	QPalette	m_fieldPaletteBeforeMark;
	/*! The refused text the box held when it was hidden, shown again with the box; null when
		it held none.
	*/
	QString		m_textWhileHidden;
};

} // namespace QtVela

#endif // QtVela_DoubleSpinBoxH
