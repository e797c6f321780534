/*
 * Decides which materials are shown and in which order, on top of a source model whose indexes
 * carry a MaterialBase pointer. Each filter setter stores its value and calls refilter(), after
 * which Qt asks filterAcceptsRow() and lessThan() again. The filters read the material itself and
 * not the cells, so they also work on fields without a column, such as the notes. Sorting takes
 * the density from the material too, but the compared cell values through the source model's
 * roles.
 */
#include "QtVela_MaterialTableProxyModel.h"

#include <cmath>

#include "QtVela_MaterialBase.h"
#include "QtVela_MaterialCategory.h"
#include "QtVela_MaterialTableModel.h"

namespace QtVela {

namespace {

/*! Densities at or below this count as missing. */
const double NO_DENSITY = 0.1;

// Only for indexes of the source model: an index of the proxy holds Qt's own data in its internal
// pointer, and the cast would misread it. An invalid index gives null.
const MaterialBase * materialOf(const QModelIndex & sourceIndex) {
	return static_cast<const MaterialBase *>(sourceIndex.internalPointer());
}

} // namespace


void MaterialTableProxyModel::WordFilter::set(const QString & text) {
	m_text = text;
	m_words.clear();
	// The words are alternatives: with "con* *brick", "Concrete" passes by the first and "Light
	// brick" by the second, while "Brick wall" matches neither.
	const QStringList words = text.split(' ', Qt::SkipEmptyParts);
	for (const QString & word : words) {
		// anchored: a word matches only the whole text
		QRegularExpression expr(QRegularExpression::wildcardToRegularExpression(word),
								QRegularExpression::CaseInsensitiveOption);
		expr.optimize();
		m_words << expr;
	}
}


bool MaterialTableProxyModel::WordFilter::passes(const QString & text) const {
	if (m_text.isEmpty())
		return true;
	for (const QRegularExpression & word : m_words) {
		if (word.match(text).hasMatch())
			return true;
	}
	return false;
}


MaterialTableProxyModel::MaterialTableProxyModel(QObject * parent) :
	QSortFilterProxyModel(parent)
{
}


MaterialTableProxyModel::~MaterialTableProxyModel() = default;


int MaterialTableProxyModel::getRow(int id) const {
	if (id == -1 || sourceModel() == nullptr)
		return -1;
	const int rows = sourceModel()->rowCount();
	for (int row = 0; row < rows; ++row) {
		const QModelIndex sourceIndex = sourceModel()->index(row, 0);
		const MaterialBase * m = materialOf(sourceIndex);
		// The search ends at the first material with the identifier. If the filters hide its row,
		// mapFromSource() gives an invalid index, whose row() is -1.
		if (m != nullptr && m->id() == id)
			return mapFromSource(sourceIndex).row();
	}
	return -1;
}


QVariant MaterialTableProxyModel::headerData(int section, Qt::Orientation orientation, int role) const {
	// Uses the proxy's own section, so the numbers run from 1 without gaps however the rows are
	// sorted or filtered.
	if (orientation == Qt::Vertical && role == Qt::DisplayRole)
		return QString("%1").arg(section + 1);
	if (sourceModel() == nullptr)
		return QVariant();
	return sourceModel()->headerData(section, orientation, role);
}


QVariant MaterialTableProxyModel::data(const QModelIndex & index, int role) const {
	return QSortFilterProxyModel::data(index, role);
}


void MaterialTableProxyModel::setCategoryFilter(int category) {
	m_categoryFilter = category;
	refilter();
}


void MaterialTableProxyModel::setNameFilter(const QString & filter) {
	m_nameFilter.set(filter);
	refilter();
}


void MaterialTableProxyModel::setProducerFilter(const QString & filter) {
	m_producerFilter.set(filter);
	refilter();
}


void MaterialTableProxyModel::setSourceFilter(const QString & filter) {
	m_sourceFilter.set(filter);
	refilter();
}


void MaterialTableProxyModel::setCommentFilter(const QString & filter) {
	m_commentFilter.set(filter);
	refilter();
}


void MaterialTableProxyModel::setShowDeprecatedFilter(bool showDeprecated) {
	m_showDeprecated = showDeprecated;
	refilter();
}


void MaterialTableProxyModel::setCapabilityFilter(int capabilities) {
	m_capabilityFilter = capabilities;
	refilter();
}


void MaterialTableProxyModel::refilter() {
	// tells the views with the pair layoutAboutToBeChanged() and layoutChanged(); a second,
	// unpaired layoutChanged() would break the model protocol
	invalidate();
}


bool MaterialTableProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const {
	const QModelIndex sourceIndex = sourceModel()->index(sourceRow, 0, sourceParent);
	const MaterialBase * m = materialOf(sourceIndex);
	if (m == nullptr)
		return true;
	// Values outside the known categories, such as the initial -1, switch this filter off.
	if (m_categoryFilter >= 0 && m_categoryFilter < MaterialCategory::MC_UNKNOWN && m->category() != m_categoryFilter)
		return false;
	// One match is enough: the row is hidden only when both the name and the product name fail.
	if (m_nameFilter.active() && !m_nameFilter.passes(m->name()) && !m_nameFilter.passes(m->productName()))
		return false;
	if (m_producerFilter.active() && !m_producerFilter.passes(m->producer()))
		return false;
	if (m_sourceFilter.active() && !m_sourceFilter.passes(m->dataSource()))
		return false;
	if (m_commentFilter.active() && !m_commentFilter.passes(m->notes()))
		return false;
	// All wanted bits must be present: for a filter of 5 (4 + 1), capabilities of 7 give 7 & 5 = 5
	// and pass, while 4 gives 4 and is hidden.
	if (m_capabilityFilter > 0 && (m->capabilities() & m_capabilityFilter) != m_capabilityFilter)
		return false;
	return true;
}


bool MaterialTableProxyModel::lessThan(const QModelIndex & left, const QModelIndex & right) const {
	const MaterialBase * ml = materialOf(left);
	const MaterialBase * mr = materialOf(right);
	if (ml != nullptr && mr != nullptr) {
		// Comes before any column comparison, so it holds whichever column is sorted. For
		// descending order Qt swaps the arguments, which brings the materials without density to
		// the top.
		const bool leftHasDensity = ml->rho() > NO_DENSITY;
		const bool rightHasDensity = mr->rho() > NO_DENSITY;
		if (leftHasDensity != rightHasDensity)
			return leftHasDensity;
	}
	const int p = sourceModel()->data(left, MaterialTableModel::ParameterRole).toInt();
	// The category is not numeric here, so it sorts by its name and not its number. Capability
	// cells have no display text and compare as equal.
	const bool numeric = p == MaterialBase::MP_ID || (p >= MaterialBase::MP_RHO && p <= MaterialBase::MP_KAIR);
	if (left.column() == right.column() && numeric) {
		// NaN needs its own rule, as l < r is false for it on either side and it would seem equal
		// to every number: 5 against NaN gives true, NaN against 5 and NaN against NaN give false.
		const double l = sourceModel()->data(left, MaterialTableModel::ValueRole).toDouble();
		const double r = sourceModel()->data(right, MaterialTableModel::ValueRole).toDouble();
		// a value that is no number sorts after all numbers (and the order stays consistent)
		if (std::isnan(l) || std::isnan(r))
			return !std::isnan(l);
		return l < r;
	}
	// text columns (data source included) and cells of different columns: display texts
	return QString::compare(sourceModel()->data(left, Qt::DisplayRole).toString(),
							sourceModel()->data(right, Qt::DisplayRole).toString(), Qt::CaseInsensitive) < 0;
}

} // namespace QtVela
