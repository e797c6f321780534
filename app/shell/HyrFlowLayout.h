#ifndef HyrFlowLayoutH
#define HyrFlowLayoutH

#include <QLayout>
#include <QList>

/*! A layout that lines its items up from left to right, each at its size hint, and starts a new
	row below when the next item would reach beyond the right edge. Its least width is that of
	its widest item, and it asks for no more (its height follows from the width it gets: height
	for width), so a row of fields under a drawing wraps instead of making the window wider than
	the screen.
*/
class HyrFlowLayout : public QLayout {
public:
	/*! An empty layout with the gap between the items of a row and the gap between rows. */
	HyrFlowLayout(QWidget * parent, int itemSpacing, int rowSpacing);
	~HyrFlowLayout() override;

	void addItem(QLayoutItem * item) override;
	int count() const override;
	QLayoutItem * itemAt(int index) const override;
	QLayoutItem * takeAt(int index) override;

	Qt::Orientations expandingDirections() const override;
	bool hasHeightForWidth() const override;
	int heightForWidth(int width) const override;
	/*! The widest item's least size, with the margins. */
	QSize minimumSize() const override;
	/*! The least size too: the layout takes any width from there (its height follows). */
	QSize sizeHint() const override;
	void setGeometry(const QRect & rect) override;

private:
	/*! Places the items in the rectangle (only when 'apply' is true); returns the height they
		take, margins included.
	*/
	int arrange(const QRect & rect, bool apply) const;

	QList<QLayoutItem *>	m_items;
	int						m_itemSpacing;
	int						m_rowSpacing;
};

#endif // HyrFlowLayoutH
