#ifndef HyrBoldFaceItemDelegateH
#define HyrBoldFaceItemDelegateH

#include <QItemDelegate>
#include <QString>

/*! Paints every cell of the row whose first column shows m_boldFaceText in a bold font; all
	other cells as QItemDelegate does. The VOC table of the VOC model options dialog marks the
	current VOC with it.
*/
class HyrBoldFaceItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	explicit HyrBoldFaceItemDelegate(QObject * parent);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! The text of column 0 whose row is painted bold (exact comparison); empty at first. Set by
		the owner, who repaints the view afterwards.
	*/
	QString		m_boldFaceText;
};

#endif // HyrBoldFaceItemDelegateH
