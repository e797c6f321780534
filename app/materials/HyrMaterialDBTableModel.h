#ifndef HyrMaterialDBTableModelH
#define HyrMaterialDBTableModelH

#include <unordered_set>
#include <vector>

#include <QAbstractTableModel>
#include <QPixmap>
#include <QString>

#include <MM_Utils.h>

struct HyrMaterialDBEntry;

/*! The built-in and the user material database of the settings as one flat table: first every
	built-in entry, then every user entry, in list order (the model sorts nothing). Holds no copy
	of the materials; keeps per row only the capability icon, the used-in-project mark and, per
	language, the display texts of name, category, producer and file path (rebuilt after each
	reset). GUI thread only.
*/
class HyrMaterialDBTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	/*! The columns. */
	enum Columns {
		ColID,
		ColParametrization,
		ColName,
		ColCategory,
		ColProducer,
		ColRho,
		ColCe,
		ColLambda,
		ColMew,
		ColW80,
		ColWSat,
		ColAw,
		ColFilePath,
		NumColumns
	};

	explicit HyrMaterialDBTableModel(QObject * parent = nullptr);

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

	/*! Language id of names and producers; resets the model. */
	void setLanguage(const QByteArray & languageId);
	/*! The language id of names and producers. */
	const QByteArray & language() const { return m_languageId; }
	/*! Target values and distance scale of the similarity colouring; no reset, no signal. */
	void setSimilarityParameters(const MM::BaseParameter & target, double limit);

	/*! Settings key of the stored width of a column; empty for any other number. */
	static QString columnSettingsKey(int column);

	/*! Marks the row as used by the project and announces the change of the row. */
	void markUsedInProject(int row);
	/*! Rebuilds the used-in-project marks from the project's material references. */
	void updateUsedInProject();
	/*! Rebuilds the capability icon of every row, 'width' x 'height' pixels. */
	void updateCapabilityIcons(int width, int height);
	/*! Capability icons and used-in-project marks rebuilt inside a model reset. */
	void updateTable(int width, int height);

	/*! The selection bits of MM::materialDistance for the targets above 0: 2 for the first
		target value up to 128 for the seventh (1 is never set).
	*/
	static int similarityFlags(const MM::BaseParameter & target);
	/*! The entry of a source row; null outside the rows. */
	static const HyrMaterialDBEntry * entry(int row);

private:
	/*! Display texts of one row in the model's language, each made on first use. */
	struct RowTexts {
		bool	m_namesValid = false;
		bool	m_categoryValid = false;
		bool	m_filePathValid = false;
		QString	m_name;
		QString	m_producer;
		QString	m_category;
		QString	m_filePath;
	};

	/*! The cached display text of column ColName, ColCategory, ColProducer or ColFilePath. */
	const QString & displayText(int row, int column, const HyrMaterialDBEntry & e) const;
	/*! Forgets every cached text; called inside each reset. */
	void clearTextCache() { m_rowTexts.clear(); }

	QByteArray						m_languageId;
	std::unordered_set<int>			m_usedInProjectRows;
	std::vector<QPixmap>			m_capabilityPixmaps;
	MM::BaseParameter				m_baseParameter;
	double							m_distanceLimit = 0;
	int								m_parameterFlags = 0;
	mutable std::vector<RowTexts>	m_rowTexts;
};

#endif // HyrMaterialDBTableModelH
