#ifndef HyrMaterialDBProxyModelH
#define HyrMaterialDBProxyModelH

#include <vector>

#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>

#include <MM_Utils.h>

/*! Sort and filter layer between the material database table (HyrMaterialDBTableModel) and its
	view: filters by category, name words, deprecation, simulation type and similarity; sorts by
	similarity while that search is active, otherwise by the column; tints the rows of user
	materials. Every setter resets the model.

	Speed: the name words are compiled once per setNameFilter(); while the similarity search is
	active the distance of every source row is computed once (per setSimilarityFilter() and
	after a reset of the source model) and reused by filtering and sorting.
*/
class HyrMaterialDBProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	/*! Value of m_category that lets every category pass. */
	static const int ALL_CATEGORIES = 14;

	explicit HyrMaterialDBProxyModel(QObject * parent = nullptr);

	void setSourceModel(QAbstractItemModel * sourceModel) override;

	/*! Category combo index: 0 all categories, i > 0 category id i - 1. */
	void setCategoryFilter(int comboIndex);
	/*! Words (split at blanks) matched as wildcard patterns against name and producer. */
	void setNameFilter(const QString & text);
	/*! Whether removed or replaced materials are listed. */
	void setShowDeprecatedFilter(bool show);
	/*! Stores the capability mask (it hides no row, see filterAcceptsRow()). */
	void setCapabilityFilter(int mask);
	/*! 0 thermal, 1 hygrothermal (hides materials not usable for hygrothermal simulation). */
	void setSimulationTypeFilter(int type);
	/*! Target values and distance limit of the similarity search. */
	void setSimilarityFilter(const MM::BaseParameter & target, double limit);

	/*! True while the similarity search is active (limit >= 0 and a target value given). */
	bool similaritySearchActive() const { return m_similarityLimit >= 0 && m_similarityFlags > 0; }

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;
	bool filterAcceptsColumn(int sourceColumn, const QModelIndex & sourceParent) const override;
	bool lessThan(const QModelIndex & left, const QModelIndex & right) const override;

private:
	/*! The similarity distance of a source row, from the cache (made when missing). */
	double distance(int sourceRow) const;

	int							m_category = ALL_CATEGORIES;
	QString						m_nameFilter;
	/*! The words of m_nameFilter as case-insensitive, unanchored expressions. */
	std::vector<QRegularExpression>	m_namePatterns;
	QSet<int>					m_visibleColumns;
	bool						m_showDeprecated = true;
	int							m_capabilities = 1;
	int							m_simulationType = 1;
	/*! On: the simulation-type test applies and the capability mask hides nothing; off: the
		capability mask is required and the simulation type is not tested. Nothing switches it off.
	*/
	bool						m_simulationTypeMode = true;
	MM::BaseParameter			m_similarityParameters;
	double						m_similarityLimit = -1;
	int							m_similarityFlags = 0;
	/*! Distance per source row while the search is active; empty when not made yet. */
	mutable std::vector<double>	m_distances;
};

#endif // HyrMaterialDBProxyModelH
