#ifndef QtVelaMaterialTestSupportH
#define QtVelaMaterialTestSupportH

#include <set>
#include <vector>

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>

#include <QtVela_MaterialBase.h>

namespace test {

/*! A material of the material widgets' tests: every value is a public field. It counts its
	deletions (all test materials together), so that a test sees who deleted what.
*/
class TestMaterial : public QtVela::MaterialBase {
public:
	TestMaterial(int id, const QString & name, double rho = 1000, int category = 12, int capabilities = 15) :
		m_id(id), m_name(name), m_rho(rho), m_category(category), m_capabilities(capabilities)
	{
		++s_alive;
	}
	~TestMaterial() override {
		++s_deleted;
		--s_alive;
	}

	QString name() const override { return m_name; }
	int category() const override { return m_category; }
	QString notes() const override { return m_notes; }
	QString productName() const override { return m_productName; }
	QString producer() const override { return m_producer; }
	QString dataSource() const override { return m_dataSource; }
	double rho() const override { return m_rho; }
	double cet() const override { return m_cet; }
	double mew() const override { return m_mew; }
	double lambda() const override { return m_lambda; }
	double w80() const override { return m_w80; }
	double wsat() const override { return m_wsat; }
	double sd() const override { return m_sd; }
	double kair() const override { return m_kair; }
	double aw() const override { return m_aw; }
	int id() const override { return m_id; }
	bool isUserMaterial() const override { return m_userMaterial; }
	int capabilities() const override { return m_capabilities; }

	int		m_id;
	QString	m_name;
	double	m_rho;
	int		m_category;
	int		m_capabilities;
	QString	m_notes;
	QString	m_productName;
	QString	m_producer;
	QString	m_dataSource;
	double	m_cet = 850;
	double	m_mew = 10;
	double	m_lambda = 0.6;
	double	m_w80 = 5;
	double	m_wsat = 200;
	double	m_sd = 0.25;
	double	m_kair = 1e-8;
	double	m_aw = 0.15;
	bool	m_userMaterial = false;

	/*! Test materials deleted since the last reset (set it to 0 at the start of a test). */
	static inline int s_deleted = 0;
	/*! Test materials alive now. */
	static inline int s_alive = 0;
};

/*! The display texts of a column of a model, row by row. */
inline QStringList columnTexts(const QAbstractItemModel & model, int column, int role = Qt::DisplayRole) {
	QStringList texts;
	for (int row = 0; row < model.rowCount(); ++row)
		texts << model.index(row, column).data(role).toString();
	return texts;
}

} // namespace test

#endif // QtVelaMaterialTestSupportH
