#ifndef QtVela_ToolBoxH
#define QtVela_ToolBoxH

#include <vector>

#include <QIcon>
#include <QWidget>

#include "QtVela_Export.h"

class QCheckBox;
class QFrame;
class QVBoxLayout;

namespace QtVela {

class ClickableLabel;
class TooltipLabel;

/*! An accordion: a vertical stack of pages, each a header row above a content widget of the
	caller's, both in a rounded frame coloured from the application palette. Exactly one page is
	current; clicking a header makes its page current (opened, all others closed), clicking the
	header of the current page folds it in or out. A header may carry an icon, a check box that
	enables the page's content, a small colour stripe and an information icon with a tool-tip
	bubble. Pages cannot be removed. GUI thread only.

	Page indexes must be valid (index < number of pages): checked by assertions.
*/
class QTVELA_EXPORT ToolBox : public QWidget {
	Q_OBJECT
public:
	/*! No pages, current index 0xFFFFFFFF. */
	explicit ToolBox(QWidget * parent = nullptr);
	/*! Deletes the page records (the widgets go with the tool box). */
	~ToolBox() override;

	/*! Appends a page titled 'name' with 'widget' (not null) as content (the tool box takes it over) and, when
		'icon' is not null, the icon in its header. Afterwards the first page is the current one.
	*/
	void addPage(const QString & name, QWidget * widget, QIcon * icon = nullptr);
	/*! The content widget of the page. */
	QWidget * widget(unsigned int index) const;
	/*! Number of pages. */
	unsigned int count() const { return static_cast<unsigned int>(m_pages.size()); }

	unsigned int currentIndex() const { return m_currentIndex; }
	/*! Opens the page and closes all others; emits indexChanged() also when the index stays. */
	void setCurrentIndex(unsigned int index);

	/*! Shows or hides the whole page (header and content). */
	void setPageVisibility(int index, bool visible);
	/*! The text of the information icon's bubble; an empty text hides the icon. */
	void setPageToolTip(unsigned int index, const QString & text);
	/*! Shows or hides the check box of the page ('toolTip' is its ordinary tool tip). The content of
		a checkable page is enabled only while the box is checked; a new box is unchecked.
	*/
	void setPageCheckable(unsigned int index, bool checkable, const QString & toolTip = QString());
	/*! Sets the check box; a change emits pageCheckedChanged(). */
	void setPageChecked(unsigned int index, bool checked);
	bool isPageChecked(unsigned int index) const;
	/*! A valid colour shows the 4 x 16 stripe in that colour; an invalid one hides it. */
	void setPageColor(unsigned int index, const QColor & color);

	/*! Gives page and header frames their style sheets from the application palette's window and
		shadow colours (the page background: the window colour with 14 added to each channel, at
		most 255). Not called on palette changes.
	*/
	void updatePageBackgroundColorFromStyle();
	/*! Stretch 1 for the frames of open pages, 0 for closed ones. */
	void updateStretchFactors();

	/*! The page background colour for the window colour 'window'. */
	static QColor pageBackgroundColor(const QColor & window);

signals:
	/*! A page was made current or unfolded. */
	void indexChanged(unsigned int currentIndex);
	/*! The check box of the page changed its state. */
	void pageCheckedChanged(unsigned int index, bool checked);

private slots:
	/*! A header label was clicked (its id is the page index). */
	void onLabelClicked();

private:
	/*! The widgets of one page: a record only, never shown. It owns none of them; they are children
		of the tool box or of its frames.
	*/
	class Page : public QWidget {
	public:
		ClickableLabel *	m_title = nullptr;
		ClickableLabel *	m_arrow = nullptr;
		/*! Null when the page has no icon. */
		ClickableLabel *	m_icon = nullptr;
		TooltipLabel *		m_info = nullptr;
		QWidget *			m_widget = nullptr;
		/*! Object name "Header". */
		QFrame *			m_headerFrame = nullptr;
		/*! Object name "vFrame<index>". */
		QFrame *			m_pageFrame = nullptr;
		/*! Object name "ColorStripe<index>". */
		QFrame *			m_colorStripe = nullptr;
		QCheckBox *			m_checkBox = nullptr;
		ToolBox *			m_toolBox = nullptr;
	};

	/*! The arrow picture, 16 x 16 logical pixels at the tool box's device pixel ratio. */
	QPixmap arrowPixmap(bool open) const;

	/*! Owned, in display order. */
	std::vector<Page *>		m_pages;
	unsigned int			m_currentIndex = 0xFFFFFFFF;
	QVBoxLayout *			m_layout;
	QIcon					m_arrowRight;
	QIcon					m_arrowDown;
	/*! The filler below the last page; null before the first page. */
	QWidget *				m_spacer = nullptr;
};

} // namespace QtVela

#endif // QtVela_ToolBoxH
