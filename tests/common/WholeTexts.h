#ifndef WholeTextsH
#define WholeTextsH

// Whether the texts of a shown window can be read whole: every label, button, check box, group
// box title, tab, combo box text and empty field's placeholder fits the room its widget has, no
// such widget is cut off by a parent that is smaller than it (a scroll area that scrolls up and
// down is no cut), and no scroll area of widgets needs sideways scrolling. An elided text counts
// as whole when its tool tip holds the full text.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

namespace test {

namespace whole_texts_detail {

inline std::string describe(const QWidget * w, const QString & text) {
	std::string name = w->metaObject()->className();
	if (!w->objectName().isEmpty())
		name += " '" + w->objectName().toStdString() + "'";
	return name + " \"" + text.left(60).toStdString() + "\"";
}

/*! The width a label's text takes on one line: the widest line of a plain text, the ideal
	width of a rich text.
*/
inline int labelTextWidth(const QLabel * label) {
	const QString text = label->text();
	const bool rich = label->textFormat() == Qt::RichText
					  || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
	if (rich) {
		QTextDocument doc;
		doc.setDefaultFont(label->font());
		doc.setDocumentMargin(0);
		doc.setHtml(text);
		return static_cast<int>(std::ceil(doc.idealWidth()));
	}
	int widest = 0;
	for (const QString & line : text.split('\n'))
		widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
	return widest;
}

/*! True when the widget lies whole inside every parent up to its window. A parent that is the
	viewport of a scroll area may cut it above and below (that is scrolled), not at the sides.
*/
inline bool insideParents(const QWidget * w, std::string & cut) {
	QRect r = w->rect();
	const QWidget * child = w;
	for (const QWidget * p = w->parentWidget(); p != nullptr; child = p, p = p->parentWidget()) {
		r.translate(child->pos());
		const bool viewport = p->parentWidget() != nullptr
							  && qobject_cast<const QAbstractScrollArea *>(p->parentWidget()) != nullptr
							  && static_cast<const QAbstractScrollArea *>(p->parentWidget())->viewport() == p;
		const QRect room = p->rect();
		const bool sideways = r.left() < room.left() || r.right() > room.right();
		const bool vertical = r.top() < room.top() || r.bottom() > room.bottom();
		if (sideways || (vertical && !viewport)) {
			cut = std::string(" cut by ") + p->metaObject()->className() + " '" + p->objectName().toStdString() + "' ("
				  + std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x())
				  + "," + std::to_string(r.y()) + " in " + std::to_string(room.width()) + " x "
				  + std::to_string(room.height()) + ")";
			return false;
		}
		if (viewport || p->isWindow())
			return true;
	}
	return true;
}

} // namespace whole_texts_detail

/*! The texts of the shown widgets below 'root' (itself included) that cannot be read whole,
	one line each; empty when all can. Item views (tables, trees, lists) are not looked into:
	their columns scroll and their cells elide with a tool tip.
*/
inline std::vector<std::string> cutTexts(const QWidget * root) {
	using namespace whole_texts_detail;
	std::vector<std::string> found;
	std::vector<const QWidget *> widgets{ root };
	for (const QWidget * w : root->findChildren<QWidget *>())
		widgets.push_back(w);
	for (const QWidget * w : widgets) {
		if (!w->isVisible())
			continue;
		// inside an item view: its editors and headers
		bool inItemView = false;
		for (const QWidget * p = w->parentWidget(); p != nullptr && p != root; p = p->parentWidget())
			if (p->inherits("QAbstractItemView"))
				inItemView = true;
		if (inItemView)
			continue;

		QString text;
		int needed = 0;
		int room = 0;
		if (const QLabel * label = qobject_cast<const QLabel *>(w)) {
			text = label->text();
			if (text.isEmpty())
				continue;
			const QRect contents = label->contentsRect();
			if (label->wordWrap()) {
				needed = label->heightForWidth(label->width());
				room = label->height();
				if (needed > room + 1)
					found.push_back(describe(w, text) + ": needs height " + std::to_string(needed) + ", has "
									+ std::to_string(room));
			}
			else {
				needed = labelTextWidth(label) + 2 * label->margin() + std::max(label->indent(), 0);
				room = contents.width();
				if (needed > room + 1 && !label->toolTip().contains(text))
					found.push_back(describe(w, text) + ": needs width " + std::to_string(needed) + ", has "
									+ std::to_string(room));
			}
		}
		else if (qobject_cast<const QPushButton *>(w) != nullptr || qobject_cast<const QCheckBox *>(w) != nullptr
				 || qobject_cast<const QRadioButton *>(w) != nullptr)
		{
			const QAbstractButton * button = static_cast<const QAbstractButton *>(w);
			text = button->text();
			if (text.isEmpty())
				continue;
			needed = button->sizeHint().width();
			room = button->width();
			if (needed > room + 1 && !button->toolTip().contains(text))
				found.push_back(describe(w, text) + ": needs width " + std::to_string(needed) + ", has "
								+ std::to_string(room));
		}
		else if (const QGroupBox * box = qobject_cast<const QGroupBox *>(w)) {
			text = box->title();
			if (text.isEmpty())
				continue;
			needed = box->fontMetrics().horizontalAdvance(text) + (box->isCheckable() ? 20 : 0);
			room = box->width();
			if (needed > room)
				found.push_back(describe(w, text) + ": title needs width " + std::to_string(needed) + ", has "
								+ std::to_string(room));
		}
		else if (const QComboBox * combo = qobject_cast<const QComboBox *>(w)) {
			text = combo->currentText();
			if (text.isEmpty())
				continue;
			QStyleOptionComboBox option;
			option.initFrom(combo);
			option.editable = combo->isEditable();
			const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
															   QStyle::SC_ComboBoxEditField, combo);
			needed = combo->fontMetrics().horizontalAdvance(text);
			room = field.width();
			if (needed > room && !combo->toolTip().contains(text))
				found.push_back(describe(w, text) + ": needs width " + std::to_string(needed) + ", has "
								+ std::to_string(room));
		}
		else if (const QTabBar * tabs = qobject_cast<const QTabBar *>(w)) {
			for (int i = 0; i < tabs->count(); ++i) {
				const QString tab = tabs->tabText(i);
				const int advance = tabs->fontMetrics().horizontalAdvance(QString(tab).remove('&'));
				if (tabs->tabRect(i).width() < advance && !tabs->tabToolTip(i).contains(tab))
					found.push_back(describe(w, tab) + ": tab needs width " + std::to_string(advance) + ", has "
									+ std::to_string(tabs->tabRect(i).width()));
			}
			text = tabs->tabText(0);
		}
		else if (const QLineEdit * edit = qobject_cast<const QLineEdit *>(w)) {
			// an empty field's placeholder, which says what the field takes when left empty
			text = edit->placeholderText();
			if (!edit->text().isEmpty() || text.isEmpty())
				continue;
			QStyleOptionFrame option;
			option.initFrom(edit);
			option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
			const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
			const QMargins margins = edit->textMargins();
			// QLineEdit keeps two pixels free on either side of its text
			needed = edit->fontMetrics().horizontalAdvance(text);
			room = contents.width() - margins.left() - margins.right() - 4;
			if (needed > room && !edit->toolTip().contains(text))
				found.push_back(describe(w, text) + ": placeholder needs width " + std::to_string(needed) + ", has "
								+ std::to_string(room));
		}
		else if (const QScrollArea * area = qobject_cast<const QScrollArea *>(w)) {
			if (area->horizontalScrollBar()->maximum() > 0)
				found.push_back(describe(w, QString()) + ": scrolls sideways by "
								+ std::to_string(area->horizontalScrollBar()->maximum()));
			continue;
		}
		else if (w->inherits("QwtPlot")) {
			// the chart with its title and axes
			text = w->objectName();
		}
		else {
			continue;
		}
		std::string cut;
		if (!insideParents(w, cut))
			found.push_back(describe(w, text) + cut);
	}
	return found;
}

/*! cutTexts() as one text for a failure message. */
inline std::string cutTextsText(const QWidget * root) {
	std::string s;
	for (const std::string & line : cutTexts(root))
		s += "\n  " + line;
	return s;
}

} // namespace test

#endif // WholeTextsH
