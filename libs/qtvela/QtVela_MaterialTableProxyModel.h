#ifndef QtVela_MaterialTableProxyModelH
#define QtVela_MaterialTableProxyModelH

#include <QList>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QString>

#include "QtVela_Export.h"

namespace QtVela {

/*! Sorts and filters the rows of a QtVela::MaterialTableModel (set it with setSourceModel()).

	Text filters (name, producer, data source, comment): the text is split at blanks; each word
	is a wildcard pattern ("*", "?", "[...]") that must match the whole compared text, ignoring
	case; a filter passes when its text is empty or when one of its words matches. So "brick"
	does not show "Light brick" while "*brick*" does, and a text of blanks only hides every row.
	The name filter compares with the name and then with the product name. The category filter
	0 to 12 lets only that category pass, every other value all; the capability filter (above 0)
	lets only the materials pass that have all of its bits.

	Sorting: a material with a density of at most 0.1 counts as having none and sorts after all
	others in ascending order (first in descending order); otherwise the identifier and the
	numeric columns compare their numbers, the text columns their display texts without regard
	to case. The vertical header numbers the shown rows 1, 2, 3 ... GUI thread only.
*/
class QTVELA_EXPORT MaterialTableProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	/*! All filters off. */
	explicit MaterialTableProxyModel(QObject * parent = nullptr);
	~MaterialTableProxyModel() override;

	/*! The row of this model that shows the material with the identifier; -1 for the id -1,
		for an identifier no material has and when the filters hide the row.
	*/
	int getRow(int id) const;

	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;

	int categoryFilter() const { return m_categoryFilter; }
	const QString & nameFilter() const { return m_nameFilter.m_text; }
	const QString & producerFilter() const { return m_producerFilter.m_text; }
	const QString & sourceFilter() const { return m_sourceFilter.m_text; }
	const QString & commentFilter() const { return m_commentFilter.m_text; }
	bool showDeprecatedFilter() const { return m_showDeprecated; }
	int capabilityFilter() const { return m_capabilityFilter; }

public slots:
	/*! Each stores its value and filters again (also when the value is unchanged). */
	void setCategoryFilter(int category);
	void setNameFilter(const QString & filter);
	void setProducerFilter(const QString & filter);
	void setSourceFilter(const QString & filter);
	void setCommentFilter(const QString & filter);
	/*! Stored only: no material is recognised as deprecated, so every row passes. */
	void setShowDeprecatedFilter(bool showDeprecated);
	void setCapabilityFilter(int capabilities);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;
	bool lessThan(const QModelIndex & left, const QModelIndex & right) const override;

private:
	/*! A text filter with its words compiled once. */
	struct WordFilter {
		void set(const QString & text);
		/*! True when the text is empty or one of the words matches the whole of 'text'. */
		bool passes(const QString & text) const;
		/*! True when the filter imposes a condition (its text is not empty). */
		bool active() const { return !m_text.isEmpty(); }

		QString						m_text;
		QList<QRegularExpression>	m_words;
	};

	/*! Filters again and tells the views. */
	void refilter();

	int			m_categoryFilter = -1;
	WordFilter	m_nameFilter;
	WordFilter	m_producerFilter;
	WordFilter	m_sourceFilter;
	WordFilter	m_commentFilter;
	bool		m_showDeprecated = true;
	int			m_capabilityFilter = 0;
};

} // namespace QtVela

#endif // QtVela_MaterialTableProxyModelH
