#ifndef Chl_PenStyleComboBoxH
#define Chl_PenStyleComboBoxH

#include <QComboBox>
#include <QItemDelegate>

namespace CHL {

/*! A combo box of the pen styles Qt::NoPen ... Qt::CustomDashLine: the entry index is the style
	value, and every entry, like the closed box, shows a sample line in its style instead of a
	text.
*/
class PenStyleComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit PenStyleComboBox(QWidget * parent = nullptr);

	Qt::PenStyle currentStyle() const { return static_cast<Qt::PenStyle>(currentIndex()); }
	void setCurrentStyle(Qt::PenStyle style) { setCurrentIndex(static_cast<int>(style)); }

	/*! Draws a sample line of 'style' across 'rect': black, 2 pixels wide, from 2 pixels inside
		the left to 2 pixels inside the right edge, at half the height.
	*/
	static void paintSampleLine(QPainter * painter, const QRect & rect, Qt::PenStyle style);

Q_SIGNALS:
	void currentIndexChanged(Qt::PenStyle style);

public Q_SLOTS:
	/*! Emits currentIndexChanged(Qt::PenStyle) for the entry 'index'. */
	void translateCurrentIndex(int index);

protected:
	void paintEvent(QPaintEvent * event) override;
};


/*! Paints the entries of a PenStyleComboBox: the sample line of the style of the row. */
class PenStyleDelegate : public QItemDelegate {
	Q_OBJECT
public:
	explicit PenStyleDelegate(QObject * parent = nullptr);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
};

} // namespace CHL

#endif // Chl_PenStyleComboBoxH
