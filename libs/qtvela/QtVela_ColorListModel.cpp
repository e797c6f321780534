#include "QtVela_ColorListModel.h"

namespace QtVela {

namespace {

/*! The standard colours, row 0 first; built when the library is loaded. */
const QColor STANDARD_COLORS[16] = {
	QColor::fromString("#416fce"), QColor::fromString("#ffaa00"), QColor::fromString("#ff007f"),
	QColor::fromString("#7141d1"), QColor::fromString("#ffee00"), QColor::fromString("#45ad45"),
	QColor::fromString("#aa0000"), QColor::fromString("#55aaff"), QColor::fromString("#005500"),
	QColor::fromString("#550000"), QColor::fromString("#ffaaff"), QColor::fromString("#c66300"),
	QColor::fromString("#ff5500"), QColor::fromString("#aa55ff"), QColor::fromString("#aaaa00"),
	QColor::fromString("#ffffff")
};

} // namespace


// Serves two lists to item views: m_standardColors, filled once by the constructor, and m_colors,
// which holds the rows. addColors() sets the rows back to the standard list and appendUserColor()
// extends them, both between the model's begin and end calls so that attached views stay in step.
ColorListModel::ColorListModel(QObject * parent) :
	QAbstractListModel(parent)
{
	// This list has to be complete before addColors() copies it into the rows.
	for (const QColor & c : STANDARD_COLORS)
		m_standardColors.append(c);
	addColors();
}


void ColorListModel::addColors() {
	beginResetModel();
	m_colors = m_standardColors;
	endResetModel();
}


void ColorListModel::appendUserColor(QColor color) {
	appendUserColor(QList<QColor>{color});
}


void ColorListModel::appendUserColor(QList<QColor> colors) {
	// An empty list would announce a last row that lies before the first one, which
	// beginInsertRows() does not accept.
	if (colors.isEmpty())
		return;
	const int first = static_cast<int>(m_colors.size());
	// The last row is inclusive: three colours added to 16 rows are announced as rows 16 to 18.
	beginInsertRows(QModelIndex(), first, first + static_cast<int>(colors.size()) - 1);
	m_colors.append(colors);
	endInsertRows();
}


int ColorListModel::rowCount(const QModelIndex & /*parent*/) const {
	return static_cast<int>(m_colors.size());
}


QModelIndex ColorListModel::index(int row, int column, const QModelIndex & /*parent*/) const {
	return createIndex(row, column);
}


QVariant ColorListModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	const int row = index.row();
	switch (role) {
		case Qt::DisplayRole:
			return QString(" ");
		case Qt::BackgroundRole: {
			// The constructor has filled the standard list, so the modulo has no zero divisor; row
			// 18 gives (18 + 16) % 16 = 2.
			const int n = static_cast<int>(m_standardColors.size());
			return m_colors.value((row + n) % n);
		}
		case ColorRole:
			// index() creates an index for whatever row it is given, so a row past the end can
			// arrive here.
			if (row >= m_colors.size())
				return QVariant();
			return m_colors[row];
		default:
			return QVariant();
	}
}

} // namespace QtVela
