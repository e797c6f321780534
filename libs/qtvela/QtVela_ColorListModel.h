#ifndef QtVela_ColorListModelH
#define QtVela_ColorListModelH

#include <QAbstractListModel>
#include <QColor>
#include <QList>

#include "QtVela_Export.h"

namespace QtVela {

/*! A list of colours for colour pickers built on item views or combo boxes: sixteen standard
	colours followed by the user's colours. Each row's display text is one blank, so that a view
	shows the colour (background role) without text; the row's own colour is given under
	Qt::UserRole + 1. Views learn of appended rows through row insertion and of addColors()
	through a model reset. GUI thread only.
*/
class QTVELA_EXPORT ColorListModel : public QAbstractListModel {
	Q_OBJECT
public:
	/*! The role under which each row gives its own colour. */
	static constexpr int ColorRole = Qt::UserRole + 1;

	/*! The sixteen standard colours. */
	explicit ColorListModel(QObject * parent = nullptr);

	/*! Back to the sixteen standard colours (the user's colours are dropped). */
	void addColors();
	/*! Appends the colour as a new last row, also when it is listed already. */
	void appendUserColor(QColor color);
	/*! Appends the colours in their order. */
	void appendUserColor(QList<QColor> colors);

	/*! The number of colours; the parent is ignored. */
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	/*! The index of row and column; the parent is ignored. */
	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	/*! Display role: one blank. Background role: the colour of the standard row with the same
		position modulo 16 (rows after the sixteenth repeat the colours of rows 0 to 15).
		ColorRole: the row's colour. Invalid for other roles, for an invalid index, and for
		ColorRole of a row past the list.
	*/
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;

private:
	/*! The rows. */
	QList<QColor>	m_colors;
	/*! The sixteen standard colours. */
	QList<QColor>	m_standardColors;
};

} // namespace QtVela

#endif // QtVela_ColorListModelH
