/*
 * Lets the user edit a short rich text and keeps the tool bars in step with it. Control runs in
 * two directions: a triggered action or activated combo entry builds a format holding one property
 * and merges it into the text, while the field's signals about character format and cursor
 * position set the buttons and combos. The two do not feed each other, because the actions are
 * connected through triggered() and the combos through activated signals, which setChecked() and
 * setCurrentIndex() do not emit. The constructor has to build layout, actions and combos before
 * the state functions run, since these use the member pointers unchecked.
 */
#include "QtVela_RichTextEditWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMimeData>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

#include "QtVela_SignalingTextEdit.h"

namespace QtVela {

namespace {

/*! The clipboard's data when it holds any (at least one format), otherwise null. */
const QMimeData * clipboardData() {
	// The mime data belongs to the clipboard and may be replaced at its next change, so callers
	// use the pointer at once and do not store it.
	const QMimeData * md = QApplication::clipboard()->mimeData();
	if (md == nullptr || md->formats().isEmpty())
		return nullptr;
	return md;
}

/*! A 16 x 16 square of the colour, the icon of the colour action. */
QIcon colorIcon(const QColor & c) {
	QPixmap pix(16, 16);
	// A new pixmap has undefined content until it is filled.
	pix.fill(c);
	return QIcon(pix);
}

} // namespace


RichTextEditWidget::RichTextEditWidget(QWidget * parent) :
	QWidget(parent)
{
	setWindowTitle(QCoreApplication::applicationName());

	m_textEdit = new SignalingTextEdit(this);
	connect(m_textEdit, &QTextEdit::currentCharFormatChanged, this, &RichTextEditWidget::currentCharFormatChanged);
	connect(m_textEdit, &QTextEdit::cursorPositionChanged, this, &RichTextEditWidget::cursorPositionChanged);

	// The layout must be set, with the edit field as its last entry, before the setup functions
	// run: addToolBar() fetches it through layout() and inserts in front of that entry.
	QVBoxLayout * layout = new QVBoxLayout;
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_textEdit);
	setLayout(layout);

	setupEditActions();
	setupTextActions();

	QFont textFont("Ubuntu");
	textFont.setStyleHint(QFont::SansSerif);
	// Set after the setup functions, because a format change signalled from here on reaches slots
	// that use the actions and combos.
	m_textEdit->setFont(textFont);
	// The signals report changes only, so the starting state is passed on by hand.
	fontChanged(m_textEdit->font());
	colorChanged(m_textEdit->textColor());
	alignmentChanged(m_textEdit->alignment());

	// These connections hang on this document object. Filling the field with setHtml() keeps the
	// object; giving the field another document would cut undo and redo off from their buttons.
	QTextDocument * doc = m_textEdit->document();
	connect(doc, &QTextDocument::undoAvailable, m_actionUndo, &QAction::setEnabled);
	connect(doc, &QTextDocument::redoAvailable, m_actionRedo, &QAction::setEnabled);
	m_actionUndo->setEnabled(doc->isUndoAvailable());
	m_actionRedo->setEnabled(doc->isRedoAvailable());

	// cutting and copying still work through the field's own keys
	m_actionCut->setVisible(false);
	m_actionCopy->setVisible(false);

	// The clipboard outlives the widget; with this widget as receiver, Qt drops the connection
	// when the widget is destroyed.
	connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &RichTextEditWidget::clipboardDataChanged);

	m_textEdit->setFocus(Qt::OtherFocusReason);
	connect(m_textEdit, &SignalingTextEdit::editingFinished, this, &RichTextEditWidget::editingFinished);
}


// Cuts the body out of the document's HTML by position. If the opening body tag ends at index 40
// and the closing tag starts at 52, the 11 characters from 41 to 51 are returned. Attributes of
// the body tag itself are lost with it.
QString RichTextEditWidget::htmlText() const {
	QString html = m_textEdit->document()->toHtml();
	const qsizetype htmlStart = html.indexOf("<html>");
	if (htmlStart != -1)
		html = html.mid(htmlStart);
	// Searched without the closing bracket, because the tag carries attributes; its end is the
	// next '>' after this position.
	const qsizetype bodyStart = html.indexOf("<body");
	const qsizetype bodyTagEnd = bodyStart == -1 ? -1 : html.indexOf('>', bodyStart);
	// The field escapes angle brackets that the user typed, so such text cannot be taken for the
	// closing tag.
	const qsizetype bodyEnd = html.lastIndexOf("</body>");
	// not a document of the text edit: nothing between body tags to return
	if (bodyTagEnd == -1 || bodyEnd == -1 || bodyEnd <= bodyTagEnd)
		return QString();
	return html.mid(bodyTagEnd + 1, bodyEnd - bodyTagEnd - 1);
}


QToolBar * RichTextEditWidget::addToolBar(QString title) {
	QToolBar * bar = new QToolBar(title, this);
	QVBoxLayout * vlay = qobject_cast<QVBoxLayout *>(layout());
	// The edit field stays last: with only the field present the first bar goes to index 0, the
	// next to 1, the third to 2. The bars therefore stand in the order of their creation.
	vlay->insertWidget(vlay->count() - 1, bar);
	return bar;
}


void RichTextEditWidget::setupEditActions() {
	QToolBar * tb = addToolBar(tr("Edit Actions"));

	// The picture from the program's resources is the fallback when the icon theme has no such
	// icon.
	m_actionUndo = new QAction(QIcon::fromTheme("edit-undo", QIcon(":/gfx/master/editundo.png")), tr("&Undo"), this);
	m_actionUndo->setShortcut(QKeySequence::Undo);
	connect(m_actionUndo, &QAction::triggered, this, &RichTextEditWidget::undo);
	tb->addAction(m_actionUndo);

	m_actionRedo = new QAction(QIcon::fromTheme("edit-redo", QIcon(":/gfx/master/editredo.png")), tr("&Redo"), this);
	m_actionRedo->setPriority(QAction::LowPriority);
	m_actionRedo->setShortcut(QKeySequence::Redo);
	connect(m_actionRedo, &QAction::triggered, this, &RichTextEditWidget::redo);
	tb->addAction(m_actionRedo);

	m_actionCut = new QAction(QIcon::fromTheme("edit-cut", QIcon(":/gfx/master/editcut.png")), tr("Cu&t"), this);
	m_actionCut->setPriority(QAction::LowPriority);
	m_actionCut->setShortcut(QKeySequence::Cut);
	connect(m_actionCut, &QAction::triggered, this, &RichTextEditWidget::cut);
	tb->addAction(m_actionCut);

	m_actionCopy = new QAction(QIcon::fromTheme("edit-copy", QIcon(":/gfx/master/editcopy.png")), tr("&Copy"), this);
	m_actionCopy->setPriority(QAction::LowPriority);
	m_actionCopy->setShortcut(QKeySequence::Copy);
	connect(m_actionCopy, &QAction::triggered, this, &RichTextEditWidget::copy);
	tb->addAction(m_actionCopy);

	m_actionPaste = new QAction(QIcon::fromTheme("edit-paste", QIcon(":/gfx/master/editpaste.png")), tr("&Paste"), this);
	m_actionPaste->setPriority(QAction::LowPriority);
	m_actionPaste->setShortcut(QKeySequence::Paste);
	connect(m_actionPaste, &QAction::triggered, this, &RichTextEditWidget::paste);
	tb->addAction(m_actionPaste);

	if (const QMimeData * md = clipboardData())
		m_actionPaste->setEnabled(md->hasText());
}


void RichTextEditWidget::setupTextActions() {
	QToolBar * tb = addToolBar(tr("Format Actions"));

	m_actionTextBold = new QAction(QIcon::fromTheme("format-text-bold", QIcon(":/gfx/master/textbold.png")), tr("&Bold"), this);
	m_actionTextBold->setShortcut(Qt::CTRL | Qt::Key_B);
	m_actionTextBold->setPriority(QAction::LowPriority);
	QFont bold;
	bold.setWeight(QFont::Bold);
	m_actionTextBold->setFont(bold);
	// triggered() and not toggled(): fontChanged() sets the check mark whenever the cursor enters
	// other text, and with toggled() that would reformat the text.
	connect(m_actionTextBold, &QAction::triggered, this, &RichTextEditWidget::textBold);
	tb->addAction(m_actionTextBold);
	m_actionTextBold->setCheckable(true);

	m_actionTextItalic = new QAction(QIcon::fromTheme("format-text-italic", QIcon(":/gfx/master/textitalic.png")), tr("&Italic"), this);
	m_actionTextItalic->setPriority(QAction::LowPriority);
	m_actionTextItalic->setShortcut(Qt::CTRL | Qt::Key_I);
	QFont italic;
	italic.setItalic(true);
	m_actionTextItalic->setFont(italic);
	connect(m_actionTextItalic, &QAction::triggered, this, &RichTextEditWidget::textItalic);
	tb->addAction(m_actionTextItalic);
	m_actionTextItalic->setCheckable(true);

	m_actionTextUnderline = new QAction(QIcon::fromTheme("format-text-underline", QIcon(":/gfx/master/textunder.png")), tr("&Underline"), this);
	m_actionTextUnderline->setShortcut(Qt::CTRL | Qt::Key_U);
	m_actionTextUnderline->setPriority(QAction::LowPriority);
	QFont underline;
	underline.setUnderline(true);
	m_actionTextUnderline->setFont(underline);
	connect(m_actionTextUnderline, &QAction::triggered, this, &RichTextEditWidget::textUnderline);
	tb->addAction(m_actionTextUnderline);
	m_actionTextUnderline->setCheckable(true);

	// An action group is exclusive by default: checking one alignment unchecks the others, which
	// alignmentChanged() relies on. One connection to the group serves all four buttons.
	QActionGroup * grp = new QActionGroup(this);
	connect(grp, &QActionGroup::triggered, this, &RichTextEditWidget::textAlign);

	m_actionAlignLeft = new QAction(QIcon::fromTheme("format-justify-left", QIcon(":/gfx/master/textleft.png")), tr("&Left"), this);
	m_actionAlignLeft->setShortcut(Qt::CTRL | Qt::Key_L);
	m_actionAlignCenter = new QAction(QIcon::fromTheme("format-justify-center", QIcon(":/gfx/master/textcenter.png")), tr("C&enter"), this);
	m_actionAlignCenter->setShortcut(Qt::CTRL | Qt::Key_E);
	m_actionAlignRight = new QAction(QIcon::fromTheme("format-justify-right", QIcon(":/gfx/master/textright.png")), tr("&Right"), this);
	m_actionAlignRight->setShortcut(Qt::CTRL | Qt::Key_R);
	m_actionAlignJustify = new QAction(QIcon::fromTheme("format-justify-fill", QIcon(":/gfx/master/textjustify.png")), tr("&Justify"), this);
	m_actionAlignJustify->setShortcut(Qt::CTRL | Qt::Key_J);
	for (QAction * a : { m_actionAlignLeft, m_actionAlignCenter, m_actionAlignRight, m_actionAlignJustify }) {
		a->setCheckable(true);
		a->setPriority(QAction::LowPriority);
	}

	// the buttons read in the direction of the layout; justify always comes last
	if (QApplication::isLeftToRight()) {
		grp->addAction(m_actionAlignLeft);
		grp->addAction(m_actionAlignCenter);
		grp->addAction(m_actionAlignRight);
	}
	else {
		grp->addAction(m_actionAlignRight);
		grp->addAction(m_actionAlignCenter);
		grp->addAction(m_actionAlignLeft);
	}
	grp->addAction(m_actionAlignJustify);
	// The bar takes the actions in the order in which the group received them, so the group has to
	// be complete here.
	tb->addActions(grp->actions());

	m_actionTextColor = new QAction(colorIcon(Qt::black), tr("&Color..."), this);
	connect(m_actionTextColor, &QAction::triggered, this, &RichTextEditWidget::textColor);
	tb->addAction(m_actionTextColor);

	tb = addToolBar(tr("Format Actions"));
	tb->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);

	m_comboStyle = new QComboBox(tb);
	tb->addWidget(m_comboStyle);
	// The position of an entry is the styleIndex that textStyle() receives; a new or moved entry
	// needs the same change in its switch.
	m_comboStyle->addItems({ tr("No list"), tr("Bullet List (Disc)"), tr("Bullet List (Circle)"), tr("Bullet List (Square)"),
							 tr("Ordered List (Decimal)"), tr("Ordered List (Alpha lower)"), tr("Ordered List (Alpha upper)"),
							 tr("Ordered List (Roman lower)"), tr("Ordered List (Roman upper)") });
	connect(m_comboStyle, qOverload<int>(&QComboBox::activated), this, &RichTextEditWidget::textStyle);

	m_comboFont = new QFontComboBox(tb);
	tb->addWidget(m_comboFont);
	connect(m_comboFont, &QComboBox::textActivated, this, &RichTextEditWidget::textFamily);

	m_comboSize = new QComboBox(tb);
	m_comboSize->setObjectName("comboSize");
	tb->addWidget(m_comboSize);
	// Editable, so sizes outside the list can be typed; textSize() therefore has to check the
	// text.
	m_comboSize->setEditable(true);
	for (int size : QFontDatabase::standardSizes())
		m_comboSize->addItem(QString::number(size));
	// A size that is not in the list gives index -1, no current entry. The constructor's call of
	// fontChanged() later replaces this choice with the field's own font size.
	m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(QApplication::font().pointSize())));
	connect(m_comboSize, &QComboBox::textActivated, this, &RichTextEditWidget::textSize);
}


// The action has already changed its check mark when triggered() arrives, so the slot applies the
// new state. Called directly, it applies the state as it is and toggles nothing. The format holds
// the weight alone, which leaves family, size and colour of the text untouched by the merge.
void RichTextEditWidget::textBold() {
	QTextCharFormat fmt;
	fmt.setFontWeight(m_actionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textUnderline() {
	QTextCharFormat fmt;
	fmt.setFontUnderline(m_actionTextUnderline->isChecked());
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textItalic() {
	QTextCharFormat fmt;
	fmt.setFontItalic(m_actionTextItalic->isChecked());
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textFamily(const QString & f) {
	QTextCharFormat fmt;
	fmt.setFontFamilies({ f });
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textSize(const QString & p) {
	bool ok = false;
	const qreal pointSize = p.toDouble(&ok);
	// "0", negative sizes, words (and NaN, which is not above 0) change nothing
	if (!ok || !(pointSize > 0))
		return;
	QTextCharFormat fmt;
	fmt.setFontPointSize(pointSize);
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textStyle(int styleIndex) {
	QTextCursor cursor = m_textEdit->textCursor();
	if (styleIndex == 0) {
		// Merging a format cannot drop a block's list: each paragraph of the selection gets its
		// own format back without the list reference (one undo step).
		const QTextDocument * doc = m_textEdit->document();
		// Start and end are ordered whichever way the user selected. Without a selection both lie
		// in the same paragraph, and the loop handles just that one.
		QTextBlock block = doc->findBlock(cursor.selectionStart());
		const QTextBlock last = doc->findBlock(cursor.selectionEnd());
		cursor.beginEditBlock();
		for (;;) {
			if (block.textList() != nullptr) {
				QTextBlockFormat bfmt = block.blockFormat();
				// The object index is the paragraph's link to its list; -1 means none.
				bfmt.setObjectIndex(-1);
				QTextCursor(block).setBlockFormat(bfmt);
			}
			// Tested after the work on the paragraph, so that the last one is included; the
			// validity test ends the loop behind the document's end.
			if (block == last || !block.isValid())
				break;
			block = block.next();
		}
		cursor.endEditBlock();
		return;
	}

	// Serves index 1 and also an index without a case of its own.
	QTextListFormat::Style style = QTextListFormat::ListDisc;
	switch (styleIndex) {
		case 2: style = QTextListFormat::ListCircle; break;
		case 3: style = QTextListFormat::ListSquare; break;
		case 4: style = QTextListFormat::ListDecimal; break;
		case 5: style = QTextListFormat::ListLowerAlpha; break;
		case 6: style = QTextListFormat::ListUpperAlpha; break;
		case 7: style = QTextListFormat::ListLowerRoman; break;
		case 8: style = QTextListFormat::ListUpperRoman; break;
		default: break;
	}

	cursor.beginEditBlock();
	QTextBlockFormat blockFmt = cursor.blockFormat();
	QTextListFormat listFmt;
	if (cursor.currentList() != nullptr) {
		// Starting from the current list's format keeps its indent and changes only the marker.
		listFmt = cursor.currentList()->format();
	}
	else {
		// The indent moves from the paragraph to the list, otherwise both would add up: a
		// paragraph at indent 2 becomes an item at list indent 3 and paragraph indent 0.
		listFmt.setIndent(blockFmt.indent() + 1);
		blockFmt.setIndent(0);
		cursor.setBlockFormat(blockFmt);
	}
	listFmt.setStyle(style);
	// Makes a new list instead of restyling the old one, so items of the old list outside the
	// selection keep their marker.
	cursor.createList(listFmt);
	cursor.endEditBlock();
}


void RichTextEditWidget::textColor() {
	const QColor col = QColorDialog::getColor(m_textEdit->textColor(), this, QString(), QColorDialog::ColorDialogOptions());
	if (!col.isValid())
		return;
	QTextCharFormat fmt;
	fmt.setForeground(col);
	mergeFormatOnWordOrSelection(fmt);
	colorChanged(col);
}


// AlignAbsolute keeps left and right literal; without it Qt swaps them in right-to-left
// paragraphs.
void RichTextEditWidget::textAlign(QAction * a) {
	if (a == m_actionAlignLeft)
		m_textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
	else if (a == m_actionAlignCenter)
		m_textEdit->setAlignment(Qt::AlignHCenter);
	else if (a == m_actionAlignRight)
		m_textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
	else if (a == m_actionAlignJustify)
		m_textEdit->setAlignment(Qt::AlignJustify);
}


void RichTextEditWidget::currentCharFormatChanged(const QTextCharFormat & format) {
	fontChanged(format.font());
	// Text without a colour of its own has a default brush, whose colour is black.
	colorChanged(format.foreground().color());
}


// Alignment belongs to the paragraph and is not part of the character format, so it is read again
// on each cursor move.
void RichTextEditWidget::cursorPositionChanged() {
	alignmentChanged(m_textEdit->alignment());
}


void RichTextEditWidget::clipboardDataChanged() {
	if (const QMimeData * md = clipboardData())
		m_actionPaste->setEnabled(md->hasText());
}


// Only forwards; the buttons are enabled or disabled through the document's undoAvailable() and
// redoAvailable() signals.
void RichTextEditWidget::undo() {
	m_textEdit->undo();
}


void RichTextEditWidget::redo() {
	m_textEdit->redo();
}


void RichTextEditWidget::cut() {
	m_textEdit->cut();
}


void RichTextEditWidget::copy() {
	m_textEdit->copy();
}


void RichTextEditWidget::paste() {
	m_textEdit->paste();
}


void RichTextEditWidget::mergeFormatOnWordOrSelection(const QTextCharFormat & format) {
	// This is a copy of the field's cursor: selecting the word on it does not show a selection or
	// move the user's cursor.
	QTextCursor cursor = m_textEdit->textCursor();
	if (!cursor.hasSelection())
		cursor.select(QTextCursor::WordUnderCursor);
	cursor.mergeCharFormat(format);
	// Needed besides the merge above: where no word is under the cursor, this alone makes the next
	// typed characters take the format.
	m_textEdit->mergeCurrentCharFormat(format);
}


void RichTextEditWidget::fontChanged(const QFont & f) {
	// QFontInfo names the family really in use, which differs from the requested one when that is
	// not installed.
	m_comboFont->setCurrentIndex(m_comboFont->findText(QFontInfo(f).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
	// 12.0 is written as "12" and matches the entry; 10.5 finds none in the standard sizes and
	// leaves no entry current.
	m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(f.pointSizeF()), Qt::MatchExactly));
	// DemiBold counts as bold, Medium does not; below, an oblique font counts as italic.
	m_actionTextBold->setChecked(f.weight() > QFont::Medium);
	m_actionTextItalic->setChecked(f.style() != QFont::StyleNormal);
	m_actionTextUnderline->setChecked(f.underline());
}


void RichTextEditWidget::colorChanged(const QColor & c) {
	m_actionTextColor->setIcon(colorIcon(c));
}


void RichTextEditWidget::alignmentChanged(Qt::Alignment a) {
	// Tests single bits, so left combined with AlignAbsolute is recognised too.
	if (a & Qt::AlignLeft)
		m_actionAlignLeft->setChecked(true);
	else if (a & Qt::AlignHCenter)
		m_actionAlignCenter->setChecked(true);
	else if (a & Qt::AlignRight)
		m_actionAlignRight->setChecked(true);
	else if (a & Qt::AlignJustify)
		m_actionAlignJustify->setChecked(true);
}

} // namespace QtVela
