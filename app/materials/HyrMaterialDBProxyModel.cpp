/*
 * Filters, sorts and tints the rows of the material table for a view. The setters store their
 * criteria inside a model reset, and filterAcceptsRow() applies them, reading cells from the
 * source model and the record from HyrMaterialDBTableModel::entry(); source rows must therefore be
 * numbered the way entry() numbers them. While a similarity search is active, filtering and
 * sorting share the distances held by distance(), which are dropped on a new target, a new source
 * model or a reset of the source.
 */
#include "HyrMaterialDBProxyModel.h"

#include <limits>

#include <QColor>

#include "HyrMaterialDBEntry.h"
#include "HyrMaterialDBTableModel.h"
#include "HyrSettings.h"

namespace {

/*! A wildcard word ("*" any sequence, "?" one character, "[...]" a character set, "[!...]" its
	complement) as a regular expression that may match anywhere in a text; every other character,
	"/" included, stands for itself.
*/
QRegularExpression wildcardExpression(const QString & word) {
	QString rx;
	const int n = word.size();
	for (int i = 0; i < n; ++i) {
		const QChar c = word[i];
		if (c == '*')
			rx += ".*";
		else if (c == '?')
			rx += '.';
		else if (c == '[') {
			// a set runs to the next ']' (a ']' right after '[' or '[!' belongs to the set)
			int j = i + 1;
			if (j < n && word[j] == '!')
				++j;
			if (j < n && word[j] == ']')
				++j;
			while (j < n && word[j] != ']')
				++j;
			if (j >= n) {
				rx += "\\[";	// no closing bracket: a plain '['
				continue;
			}
			// For "[!a-c]x" the closing bracket is found at j = 5: '!' becomes '^', "a-c" is
			// copied with its '-' unescaped so that it stays a range, and after "[^a-c]" the loop
			// goes on at 'x'.
			QString set;
			int k = i + 1;
			if (word[k] == '!') {
				set += '^';
				++k;
			}
			else if (word[k] == '^') {
				// A leading '^' would negate the set in a regular expression, but in the wildcard
				// it is an ordinary character.
				set += "\\^";
				++k;
			}
			for (; k < j; ++k) {
				if (word[k] == '\\' || word[k] == '[' || word[k] == ']')
					set += '\\';
				set += word[k];
			}
			rx += '[' + set + ']';
			i = j;
		}
		else
			rx += QRegularExpression::escape(QString(c));
	}
	return QRegularExpression(rx, QRegularExpression::CaseInsensitiveOption);
}

} // namespace


HyrMaterialDBProxyModel::HyrMaterialDBProxyModel(QObject * parent) : QSortFilterProxyModel(parent) {
	for (int c = 0; c < HyrMaterialDBTableModel::NumColumns; ++c)
		m_visibleColumns.insert(c);
}


void HyrMaterialDBProxyModel::setSourceModel(QAbstractItemModel * sourceModel) {
	// Drops the clearing lambda connected below along with the other connections to this proxy;
	// setting the same source twice would otherwise connect it twice.
	if (this->sourceModel() != nullptr)
		disconnect(this->sourceModel(), nullptr, this, nullptr);
	m_distances.clear();
	// the user list may have changed: distances are made anew when next needed
	if (sourceModel != nullptr)
		connect(sourceModel, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { m_distances.clear(); });
	QSortFilterProxyModel::setSourceModel(sourceModel);
}


void HyrMaterialDBProxyModel::setCategoryFilter(int comboIndex) {
	beginResetModel();
	// Combo index 1 is category ID 0, so "all" cannot be expressed as 0 and needs a value of its
	// own.
	m_category = comboIndex == 0 ? ALL_CATEGORIES : comboIndex - 1;
	endResetModel();
}


void HyrMaterialDBProxyModel::setNameFilter(const QString & text) {
	beginResetModel();
	m_nameFilter = text;
	m_namePatterns.clear();
	for (const QString & word : text.split(' ', Qt::SkipEmptyParts))
		m_namePatterns.push_back(wildcardExpression(word));
	endResetModel();
}


void HyrMaterialDBProxyModel::setShowDeprecatedFilter(bool show) {
	beginResetModel();
	m_showDeprecated = show;
	endResetModel();
}


void HyrMaterialDBProxyModel::setCapabilityFilter(int mask) {
	beginResetModel();
	m_capabilities = mask;
	endResetModel();
}


void HyrMaterialDBProxyModel::setSimulationTypeFilter(int type) {
	beginResetModel();
	m_simulationType = type;
	endResetModel();
}


void HyrMaterialDBProxyModel::setSimilarityFilter(const MM::BaseParameter & target, double limit) {
	beginResetModel();
	m_similarityParameters = target;
	m_similarityLimit = limit;
	m_similarityFlags = HyrMaterialDBTableModel::similarityFlags(target);
	m_distances.clear();
	endResetModel();
}


double HyrMaterialDBProxyModel::distance(int sourceRow) const {
	// An empty cache is filled for all rows at once, so later calls only index the vector. A row
	// without an entry gets the largest double and thus counts as least similar.
	if (m_distances.empty()) {
		const int rows = sourceModel() != nullptr ? sourceModel()->rowCount() : 0;
		m_distances.resize(static_cast<std::size_t>(rows));
		for (int r = 0; r < rows; ++r) {
			const HyrMaterialDBEntry * e = HyrMaterialDBTableModel::entry(r);
			m_distances[static_cast<std::size_t>(r)] = e == nullptr ? std::numeric_limits<double>::max()
								: MM::materialDistance(e->m_material, m_similarityParameters, m_similarityFlags);
		}
	}
	if (sourceRow < 0 || static_cast<std::size_t>(sourceRow) >= m_distances.size())
		return std::numeric_limits<double>::max();
	return m_distances[static_cast<std::size_t>(sourceRow)];
}


bool HyrMaterialDBProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const {
	const QAbstractItemModel * src = sourceModel();
	if (m_category != ALL_CATEGORIES) {
		const QModelIndex cell = src->index(sourceRow, HyrMaterialDBTableModel::ColCategory, sourceParent);
		const int c1 = src->data(cell, Qt::UserRole).toInt();
		// A material carries up to three category IDs and passes when one of them matches. In the
		// second and third place 0 means "none", so category 0 is found through the first ID only:
		// with IDs 3, 7, 0 the filters 3 and 7 pass, while 0 does not.
		if (c1 != m_category) {
			const int c2 = src->data(cell, Qt::UserRole + 1).toInt();
			if (c2 == 0)
				return false;
			if (c2 != m_category) {
				const int c3 = src->data(cell, Qt::UserRole + 2).toInt();
				if (c3 == 0 || c3 != m_category)
					return false;
			}
		}
	}
	if (!m_nameFilter.isEmpty()) {
		const QString name = src->data(src->index(sourceRow, HyrMaterialDBTableModel::ColName, sourceParent)).toString();
		const QString producer = src->data(src->index(sourceRow, HyrMaterialDBTableModel::ColProducer, sourceParent)).toString();
		bool found = false;
		// One matching word is enough: "clay brick" lists a row whose name or producer contains
		// either word.
		for (const QRegularExpression & rx : m_namePatterns)
			if (rx.match(name).hasMatch() || rx.match(producer).hasMatch()) {
				found = true;
				break;
			}
		// a text of blanks only has no word and lists nothing
		if (!found)
			return false;
	}
	const HyrMaterialDBEntry * e = HyrMaterialDBTableModel::entry(sourceRow);
	if (e == nullptr)
		return false;
	if (!m_simulationTypeMode && m_capabilities > 0 && (e->m_material.capabilities() & m_capabilities) != m_capabilities)
		return false;
	// -1 marks a removed material, a positive value is the ID of its replacement.
	const int deprecated = e->m_material.m_identification.m_useInstead;
	if (!m_showDeprecated && (deprecated == -1 || deprecated > 0))
		return false;
	if (m_simulationTypeMode && m_simulationType == 1 && !e->m_hygrothermalUsable)
		return false;
	// The negated <= also rejects a distance that is not a number.
	if (similaritySearchActive() && !(distance(sourceRow) <= m_similarityLimit))
		return false;
	return true;
}


bool HyrMaterialDBProxyModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const {
	return m_visibleColumns.contains(sourceColumn);
}


bool HyrMaterialDBProxyModel::lessThan(const QModelIndex & left, const QModelIndex & right) const {
	// The comparison is reversed: the larger distance counts as "less", so a descending sort puts
	// the most similar material on top.
	if (similaritySearchActive())
		return distance(left.row()) > distance(right.row());
	const int col = left.column();
	if (col == HyrMaterialDBTableModel::ColName || col == HyrMaterialDBTableModel::ColCategory
		|| col == HyrMaterialDBTableModel::ColProducer)
	{
		return QSortFilterProxyModel::lessThan(left, right);
	}
	const QAbstractItemModel * src = sourceModel();
	// The raw numbers are compared because display texts would order "10.0" before "9.0". An
	// absent parameter converts to 0 and sorts with the zeros.
	return src->data(left, Qt::UserRole).toDouble() < src->data(right, Qt::UserRole).toDouble();
}


QVariant HyrMaterialDBProxyModel::data(const QModelIndex & index, int role) const {
	// For user materials this replaces the similarity colour of the source model. The shade
	// alternates by proxy row, so the stripes stay regular after sorting and filtering.
	if (role == Qt::BackgroundRole && index.isValid()) {
		const QModelIndex source = mapToSource(index);
		if (source.isValid()
			&& static_cast<std::size_t>(source.row()) >= HyrSettings::instance().m_materialDB.size())
		{
			return QColor(index.row() % 2 == 1 ? "#ffe49d" : "#fff4b8");
		}
	}
	return QSortFilterProxyModel::data(index, role);
}
