#ifndef MTEOGUI_ClimateItemDelegateH
#define MTEOGUI_ClimateItemDelegateH

#include <QBitArray>
#include <QItemDelegate>
#include <QPixmap>
#include <QRect>

#include "MTEOGUI_Settings.h"

namespace MTEOGUI {

/*! Paints column 0 of the station trees: a station row shows one coloured bar for each climate
	quantity its data contain, read from the row's decoration value (a QBitArray of
	ClimateQuantity bits, bit i in chart colour i of the settings). Rows without a decoration
	value (folders) are painted the standard way.

	The bars are 6 pixels wide and stand side by side from the cell's left edge; a cell narrower
	than the 36 pixels of the chart squeezes it. Nothing else is drawn for a station cell (no
	background, selection or focus). The colours are those of the settings copied at construction.
*/
class ClimateItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	ClimateItemDelegate(Settings settings, QObject * parent);

	/*! The bar chart of a row of the rectangle's height: 36 pixels wide, rect.height() - 2 high
		(a null pixmap for a rectangle 2 pixels high or less), transparent where no bar is; bar i
		covers x 6 i to 6 i + 5 when bit i is set (bits beyond the array's end are not set).
	*/
	QPixmap createTypePixmap(const QBitArray & bits, const QRect & rect) const;

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

private:
	/*! The delegate's copy of the settings; only the chart colours are used. */
	Settings	m_settings;
};

} // namespace MTEOGUI

#endif // MTEOGUI_ClimateItemDelegateH
