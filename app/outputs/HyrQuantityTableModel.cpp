/*
 * Serves the settings' quantity list to a table view, working out each cell when it is asked for.
 * Row numbers index the list directly; ordering is left to the sorter placed in front. Besides
 * text, colour and font, column 1 carries the type and usage count as plain integers under two
 * roles of its own, so that code can compare them without parsing translated text.
 */
#include "HyrQuantityTableModel.h"

#include <vector>

#include <QColor>
#include <QFont>

#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include "HyrSettings.h"
#include "KeywordListQt.h"

namespace {

/*! The text colour of a quantity type. */
QColor typeColor(int type) {
	switch (type) {
		case KOR::Quantity::STATE :		return QColor(0x00, 0x00, 0x5c);
		case KOR::Quantity::FLUX :
		case KOR::Quantity::BCFLUX :	return QColor(0x00, 0x5c, 0x00);
		case KOR::Quantity::SOURCE :	return QColor(0x5c, 0x40, 0x40);
		default :						return QColor(Qt::black);
	}
}

} // namespace


HyrQuantityTableModel::HyrQuantityTableModel(QObject * parent) :
	QAbstractTableModel(parent)
{
}


int HyrQuantityTableModel::rowCount(const QModelIndex & parent) const {
	if (parent.isValid())
		return 0;
	return static_cast<int>(HyrSettings::instance().m_quantityManager.size());
}


int HyrQuantityTableModel::columnCount(const QModelIndex &) const {
	return 5;
}


QVariant HyrQuantityTableModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	const HyrSettings & settings = HyrSettings::instance();
	const std::vector<KOR::Quantity> & quantities = settings.m_quantityManager.quantities();
	// The list is read live, so an index made earlier may point past its present end; the check
	// also covers the unchecked access in QuantityDescription() below.
	if (index.row() < 0 || index.row() >= static_cast<int>(quantities.size()))
		return QVariant();
	const KOR::Quantity & q = quantities[static_cast<std::size_t>(index.row())];
	const int column = index.column();
	if (column == 0) {
		// QColor(QRgb) ignores the alpha value: the swatch is always opaque
		if (role == Qt::BackgroundRole)
			return QColor(static_cast<QRgb>(q.m_color.toQRgb()));
		return QVariant();
	}
	if (column < 1 || column > 4)
		return QVariant();
	const QString name = QString::fromStdString(q.m_name);
	switch (role) {
		case Qt::DisplayRole :
			switch (column) {
				case 1 : return HyrSettings::quantityTypeDescription(q.m_type);
				case 2 : return name;
				case 3 : return QString::fromStdString(q.m_unit.name());
				default : return KeywordListQt::QuantityDescription(quantities, index.row());
			}
		case Qt::ForegroundRole :
			return typeColor(q.m_type);
		case Qt::FontRole :
			// Counts are kept by name, so quantities sharing a name turn bold together; value()
			// with a default adds no entry for a name never picked.
			if (settings.m_quantityUsageCounts.value(name, 0) != 0) {
				QFont font;
				font.setWeight(QFont::Bold);
				return font;
			}
			return QVariant();
		case TypeRole :
			// In other columns the value is invalid and toInt() on it gives 0, so callers must ask
			// column 1.
			if (column == 1)
				return static_cast<int>(q.m_type);
			return QVariant();
		case UsageCountRole :
			if (column == 1)
				return settings.m_quantityUsageCounts.value(name, 0);
			return QVariant();
		default :
			return QVariant();
	}
}


QVariant HyrQuantityTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
		switch (section) {
			// Without this case the base class would head the colour column with section + 1, here
			// 1.
			case 0 : return QString();
			case 1 : return tr("Type");
			case 2 : return tr("Name");
			case 3 : return tr("Unit");
			case 4 : return tr("Description");
			default : break;
		}
	}
	return QAbstractTableModel::headerData(section, orientation, role);
}
