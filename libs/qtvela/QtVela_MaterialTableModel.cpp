/*
 * Holds a list of owned materials and presents it to Qt views, one row per material, with columns
 * fixed at construction. Setting, adding and removing alter m_materials between Qt's begin and end
 * calls, while replacing a material keeps its row and reports changed data. m_capabilityPixmaps
 * runs parallel to m_materials by row number, so these changes also rebuild the pictures before
 * views are told to read again. Reading goes through data(), which turns the column into a
 * parameter and then takes the text from displayText(), the raw value from value() or the prepared
 * picture.
 */
#include "QtVela_MaterialTableModel.h"

#include <algorithm>
#include <array>

#include <QColor>
#include <QPainter>

#include "QtVela_Assert.h"
#include "QtVela_MaterialCategory.h"
#include "QtVela_Style.h"

namespace QtVela {

namespace {

/*! Width of a capability picture in pixels: four bars of 6 pixels and a free strip of 12. */
const int CAPABILITY_PIXMAP_WIDTH = 36;
const int CAPABILITY_BAR_WIDTH = 6;

/*! Number of decimals of the numeric parameters MP_RHO to MP_KAIR. */
int decimals(MaterialBase::parameter_t p) {
	// Three decimals keep small numbers readable: a lambda of 0.035 would show as 0.0 with one.
	switch (p) {
		case MaterialBase::MP_LAMBDA:
		case MaterialBase::MP_AW:
		case MaterialBase::MP_SD:
		case MaterialBase::MP_KAIR:
			return 3;
		default:
			return 1;
	}
}

// Relies on MP_RHO to MP_KAIR being consecutive in the enum. A parameter added between them also
// needs a case in numericValue(), or it reads as 0.
bool isNumeric(MaterialBase::parameter_t p) {
	return p >= MaterialBase::MP_RHO && p <= MaterialBase::MP_KAIR;
}

/*! The number of a numeric parameter. */
double numericValue(const MaterialBase & m, MaterialBase::parameter_t p) {
	switch (p) {
		case MaterialBase::MP_RHO:		return m.rho();
		case MaterialBase::MP_CET:		return m.cet();
		case MaterialBase::MP_LAMBDA:	return m.lambda();
		case MaterialBase::MP_MEW:		return m.mew();
		case MaterialBase::MP_W80:		return m.w80();
		case MaterialBase::MP_WSAT:		return m.wsat();
		case MaterialBase::MP_AW:		return m.aw();
		case MaterialBase::MP_SD:		return m.sd();
		case MaterialBase::MP_KAIR:		return m.kair();
		default:						return 0;
	}
}

/*! The capability picture for the bits (only the four quantity bits count). Bars over the full
	height, left to right: heat, liquid water, vapour, air; the right 12 pixels stay transparent.
*/
QPixmap capabilityPixmap(int capabilities, int height) {
	// At least one pixel high: a pixmap of height 0 is null, so it could not be painted on and
	// updateCapabilityPixmaps() would take it for one not drawn yet.
	QPixmap pixmap(CAPABILITY_PIXMAP_WIDTH, std::max(height, 1));
	pixmap.fill(Qt::transparent);
	QPainter painter(&pixmap);
	const struct {
		int				bit;
		const QColor &	color;
	} bars[] = {
		{MaterialBase::CAP_HEAT, ColorHeat},
		{MaterialBase::CAP_WATER, ColorWater},
		{MaterialBase::CAP_VAPOR, ColorVapor},
		{MaterialBase::CAP_AIR, ColorAir}
	};
	int x = 0;
	for (const auto & bar : bars) {
		if (capabilities & bar.bit)
			painter.fillRect(x, 0, CAPABILITY_BAR_WIDTH, pixmap.height(), bar.color);
		// Advances for absent bars too, so each quantity keeps its place: with heat and vapour
		// only, the bars fill x 0 to 5 and 12 to 17, with a gap at 6 to 11.
		x += CAPABILITY_BAR_WIDTH;
	}
	return pixmap;
}

} // namespace


MaterialTableModel::MaterialTableModel(const QSet<MaterialBase::parameter_t> & parameters, QObject * parent) :
	QAbstractTableModel(parent)
{
	// Walks the enum and not the set, because a QSet has no defined order.
	for (int p = 0; p < MaterialBase::NUM_MP; ++p) {
		if (parameters.contains(static_cast<MaterialBase::parameter_t>(p)))
			m_columns.push_back(static_cast<MaterialBase::parameter_t>(p));
	}
}


MaterialTableModel::~MaterialTableModel() = default;


void MaterialTableModel::setMaterials(const std::vector<MaterialBase *> & materials) {
	beginResetModel();
	// Deletes the materials held so far before the new ones are taken, so the given list must
	// consist of other objects.
	m_materials.clear();
	m_materials.reserve(materials.size());
	for (MaterialBase * m : materials) {
		QTVELA_ASSERT(m != nullptr);
		m_materials.emplace_back(m);
	}
	updateCapabilityPixmaps();
	endResetModel();
}


bool MaterialTableModel::addMaterial(MaterialBase * material) {
	QTVELA_ASSERT(material != nullptr);
	// Checked before anything is announced or taken, so a refusal leaves both the model and the
	// caller's ownership untouched.
	if (rowOf(material->id()) != -1)
		return false;
	const int row = static_cast<int>(m_materials.size());
	// Qt wants the first and last new row, both inclusive, before the insertion: with 3 materials
	// held, the new one is announced as rows 3 to 3.
	beginInsertRows(QModelIndex(), row, row);
	m_materials.emplace_back(material);
	// Has to precede endInsertRows(), whose signal lets views read the new row; data() would have
	// no picture for it yet.
	updateCapabilityPixmaps();
	endInsertRows();
	return true;
}


bool MaterialTableModel::changeMaterial(MaterialBase * material) {
	QTVELA_ASSERT(material != nullptr);
	const int row = rowOf(material->id());
	if (row == -1)
		return false;
	// Deletes the old material but keeps the row number, so dataChanged() is enough and no rows
	// need to be inserted or removed.
	m_materials[static_cast<size_t>(row)].reset(material);
	updateCapabilityPixmaps();
	// Without columns there is no last cell to name, as columnCount() - 1 would be -1. The empty
	// role list means that any role may have changed.
	if (!m_columns.empty())
		emit dataChanged(index(row, 0), index(row, columnCount() - 1), {});
	return true;
}


void MaterialTableModel::removeMaterial(int id) {
	const int row = rowOf(id);
	if (row == -1)
		return;
	beginRemoveRows(QModelIndex(), row, row);
	// Deletes the material and moves the later rows up by one.
	m_materials.erase(m_materials.begin() + row);
	updateCapabilityPixmaps();
	endRemoveRows();
}


MaterialBase * MaterialTableModel::materialById(int id) {
	const int row = rowOf(id);
	// The pointer stays good only until the material is replaced or removed or the list is reset.
	return row == -1 ? nullptr : m_materials[static_cast<size_t>(row)].get();
}


// Rebuilds the whole list and not single entries, so that it matches m_materials after any kind of
// change. Emits no signal itself.
void MaterialTableModel::updateCapabilityPixmaps() {
	// one picture per combination of the four quantity bits, shared by the rows
	std::array<QPixmap, 16> pictures;
	m_capabilityPixmaps.clear();
	m_capabilityPixmaps.reserve(static_cast<qsizetype>(m_materials.size()));
	for (const std::unique_ptr<MaterialBase> & m : m_materials) {
		// Limits the index to 0 to 15, the size of 'pictures': capabilities of 21 (16 + 4 + 1)
		// give 5.
		const int bits = m->capabilities() & 15;
		// A null pixmap marks a combination not drawn yet. Copies of a QPixmap share their data,
		// so 1000 rows need at most 16 drawings.
		if (pictures[static_cast<size_t>(bits)].isNull())
			pictures[static_cast<size_t>(bits)] = capabilityPixmap(bits, m_rowHeight);
		m_capabilityPixmaps.append(pictures[static_cast<size_t>(bits)]);
	}
}


MaterialBase::parameter_t MaterialTableModel::columnParameter(int column) const {
	// NUM_MP stands for "no column"; data() and headerData() both answer it with an empty
	// QVariant.
	if (column < 0 || column >= columnCount())
		return MaterialBase::NUM_MP;
	return m_columns[static_cast<size_t>(column)];
}


QModelIndex MaterialTableModel::index(int row, int column, const QModelIndex & parent) const {
	if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
		return QModelIndex();
	// MaterialTableProxyModel filters and sorts by this pointer. An index does not follow later
	// changes, so fetch a new one after a material was replaced or rows moved.
	return createIndex(row, column, m_materials[static_cast<size_t>(row)].get());
}


QModelIndex MaterialTableModel::parent(const QModelIndex & /*index*/) const {
	return QModelIndex();
}


int MaterialTableModel::rowCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : static_cast<int>(m_materials.size());
}


int MaterialTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}


QVariant MaterialTableModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || index.row() >= rowCount())
		return QVariant();
	const MaterialBase::parameter_t p = columnParameter(index.column());
	if (p == MaterialBase::NUM_MP)
		return QVariant();
	const MaterialBase & m = *m_materials[static_cast<size_t>(index.row())];
	switch (role) {
		case Qt::DisplayRole:
		case Qt::EditRole:
			if (p == MaterialBase::MP_CAPABILITIES)
				return QVariant();
			return displayText(m, p);
		case Qt::DecorationRole:
			if (p == MaterialBase::MP_CAPABILITIES && index.row() < m_capabilityPixmaps.size())
				return m_capabilityPixmaps[index.row()];
			return QVariant();
		case Qt::TextAlignmentRole:
			// Depends on the enum order: parameters after MP_DATA_SOURCE are aligned right, the
			// others left.
			return static_cast<int>((p > MaterialBase::MP_DATA_SOURCE ? Qt::AlignRight : Qt::AlignLeft)
									| Qt::AlignVCenter);
		case Qt::ForegroundRole:
			return QColor(Qt::black);
		case ValueRole:
			return value(m, p);
		case UserDataRole:
			return m.m_userData;
		case AlternatingRole:
			return !m.isUserMaterial();
		case ParameterRole:
			return static_cast<int>(p);
		default:
			return QVariant();
	}
}


QVariant MaterialTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	// Row headers stay empty here; the proxy model numbers the rows itself.
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	const QString cubed(QChar(0x00B3));
	switch (columnParameter(section)) {
		case MaterialBase::MP_ID:			return tr("ID");
		case MaterialBase::MP_NAME:			return tr("Name");
		case MaterialBase::MP_CATEGORY:		return tr("Category");
		case MaterialBase::MP_PRODUCT_NAME:	return tr("ProductName");
		case MaterialBase::MP_PRODUCER:		return tr("Producer");
		case MaterialBase::MP_DATA_SOURCE:	return tr("DataSource");
		case MaterialBase::MP_RHO:			return tr("%1 [kg/m%2]").arg(QString(QChar(0x03C1)), cubed);
		case MaterialBase::MP_CET:			return tr("cp [J/kgK]");
		case MaterialBase::MP_LAMBDA:		return tr("%1 [W/mK]").arg(QChar(0x03BB));
		case MaterialBase::MP_MEW:			return tr("%1 [-]").arg(QChar(0x03BC));
		case MaterialBase::MP_W80:			return tr("W80 [kg/m%1]").arg(cubed);
		case MaterialBase::MP_WSAT:			return tr("WSat [kg/m%1]").arg(cubed);
		case MaterialBase::MP_AW:			return tr("Aw\n[kg/m%1s%2]").arg(QString(QChar(0x00B2)), QString(QChar(0x00BD)));
		case MaterialBase::MP_SD:			return tr("sd [m]");
		case MaterialBase::MP_KAIR:			return tr("Kair [s/m]");
		default:							return QVariant();	// capability picture and no column
	}
}


Qt::ItemFlags MaterialTableModel::flags(const QModelIndex & index) const {
	return QAbstractTableModel::flags(index);
}


// Linear search from the top. setMaterials() lets duplicates in, so with equal identifiers the
// upper row is the one found, replaced or removed.
int MaterialTableModel::rowOf(int id) const {
	for (size_t i = 0; i < m_materials.size(); ++i) {
		if (m_materials[i]->id() == id)
			return static_cast<int>(i);
	}
	return -1;
}


QString MaterialTableModel::displayText(const MaterialBase & m, MaterialBase::parameter_t p) const {
	switch (p) {
		case MaterialBase::MP_ID:			return QString("%1").arg(m.id());
		case MaterialBase::MP_NAME:			return m.name();
		case MaterialBase::MP_CATEGORY:		return MaterialCategory::name(static_cast<MaterialCategory::category_t>(m.category()));
		case MaterialBase::MP_PRODUCT_NAME:	return m.productName();
		case MaterialBase::MP_PRODUCER:		return m.producer();
		case MaterialBase::MP_DATA_SOURCE:	return m.dataSource();
		default:
			break;
	}
	if (!isNumeric(p))
		return QString();
	const double v = numericValue(m, p);
	// The formatter gets the unrounded number and replaces the whole default text. Sorting is not
	// affected, as numeric columns are compared by ValueRole.
	if (m.m_valueFormatter)
		return m.m_valueFormatter(p, v);
	// %L1 uses the signs of the default locale: a density of 1800 becomes "1,800.0" in English and
	// "1.800,0" in German.
	return QString("%L1").arg(v, 0, 'f', decimals(p));
}


QVariant MaterialTableModel::value(const MaterialBase & m, MaterialBase::parameter_t p) const {
	switch (p) {
		case MaterialBase::MP_ID:			return m.id();
		case MaterialBase::MP_CAPABILITIES:	return m.capabilities();
		case MaterialBase::MP_NAME:			return m.name();
		// The category number, while displayText() gives the category's name.
		case MaterialBase::MP_CATEGORY:		return m.category();
		case MaterialBase::MP_PRODUCT_NAME:	return m.productName();
		case MaterialBase::MP_PRODUCER:		return m.producer();
		case MaterialBase::MP_DATA_SOURCE:	return m.dataSource();
		default:							return numericValue(m, p);
	}
}

} // namespace QtVela
