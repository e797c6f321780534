#ifndef QtVela_RichTextEditWidgetH
#define QtVela_RichTextEditWidgetH

#include <QWidget>

#include "QtVela_Export.h"

class QAction;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QToolBar;

namespace QtVela {

class SignalingTextEdit;

/*! An editor for a short formatted text: three tool bars (undo, redo, paste; bold, italic,
	underline, alignment, colour; list style, font family, font size) above a rich-text field.

	The owner fills the field through m_textEdit->setHtml(), listens to editingFinished() (the
	field lost the focus) and takes the result from htmlText(), the inner part of the HTML body,
	which setHtml() accepts again. The tool bars follow the format at the cursor. GUI thread only.
*/
class QTVELA_EXPORT RichTextEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit RichTextEditWidget(QWidget * parent = nullptr);

	/*! The edited text without document type, html, head and body tags: the paragraphs with
		their inline styles.
	*/
	QString htmlText() const;

	/*! The edit field; the owner sets the initial content through it. */
	SignalingTextEdit *	m_textEdit = nullptr;

	QAction * actionTextBold() const { return m_actionTextBold; }
	QAction * actionTextUnderline() const { return m_actionTextUnderline; }
	QAction * actionTextItalic() const { return m_actionTextItalic; }
	QAction * actionTextColor() const { return m_actionTextColor; }
	QAction * actionAlignLeft() const { return m_actionAlignLeft; }
	QAction * actionAlignCenter() const { return m_actionAlignCenter; }
	QAction * actionAlignRight() const { return m_actionAlignRight; }
	QAction * actionAlignJustify() const { return m_actionAlignJustify; }
	QAction * actionUndo() const { return m_actionUndo; }
	QAction * actionRedo() const { return m_actionRedo; }
	QAction * actionCut() const { return m_actionCut; }
	QAction * actionCopy() const { return m_actionCopy; }
	QAction * actionPaste() const { return m_actionPaste; }
	QComboBox * comboStyle() const { return m_comboStyle; }
	QFontComboBox * comboFont() const { return m_comboFont; }
	QComboBox * comboSize() const { return m_comboSize; }

signals:
	/*! The edit field lost the keyboard focus. */
	void editingFinished();

public slots:
	void textBold();
	void textUnderline();
	void textItalic();
	void textFamily(const QString & f);
	/*! Sets the point size read from the text; nothing for a value not above 0 or no number. */
	void textSize(const QString & p);
	/*! 0: no list; 1 to 8: disc, circle, square, decimal, lower alpha, upper alpha, lower and
		upper Roman.
	*/
	void textStyle(int styleIndex);
	/*! Asks for a colour; a cancelled dialog changes nothing. */
	void textColor();
	void textAlign(QAction * a);
	void currentCharFormatChanged(const QTextCharFormat & format);
	void cursorPositionChanged();
	void clipboardDataChanged();
	void undo();
	void redo();
	void cut();
	void copy();
	void paste();

private:
	void setupEditActions();
	void setupTextActions();
	/*! A new tool bar placed above the edit field, below the tool bars made before. */
	QToolBar * addToolBar(QString title);
	/*! Merges the format into the selection, or into the word under the cursor when nothing is
		selected, and into the format that typing continues with.
	*/
	void mergeFormatOnWordOrSelection(const QTextCharFormat & format);
	void fontChanged(const QFont & f);
	void colorChanged(const QColor & c);
	void alignmentChanged(Qt::Alignment a);

	QAction *	m_actionTextBold = nullptr;
	QAction *	m_actionTextUnderline = nullptr;
	QAction *	m_actionTextItalic = nullptr;
	QAction *	m_actionTextColor = nullptr;
	QAction *	m_actionAlignLeft = nullptr;
	QAction *	m_actionAlignCenter = nullptr;
	QAction *	m_actionAlignRight = nullptr;
	QAction *	m_actionAlignJustify = nullptr;
	QAction *	m_actionUndo = nullptr;
	QAction *	m_actionRedo = nullptr;
	QAction *	m_actionCut = nullptr;
	QAction *	m_actionCopy = nullptr;
	QAction *	m_actionPaste = nullptr;
	QComboBox *		m_comboStyle = nullptr;
	QFontComboBox *	m_comboFont = nullptr;
	QComboBox *		m_comboSize = nullptr;
};

} // namespace QtVela

#endif // QtVela_RichTextEditWidgetH
