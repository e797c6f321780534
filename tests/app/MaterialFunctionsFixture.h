#ifndef MaterialFunctionsFixtureH
#define MaterialFunctionsFixtureH

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <KOR_Path.h>
#include <KOR_Unit.h>

#include <MM_Material.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include <QtVela_ValidatingLineEdit.h>

#include "AppTestSupport.h"
#include "HyrMaterialChartTableWidget.h"
#include "TestMessageCapture.h"

namespace test {

typedef HyrMaterialChartTableWidget MCTW;

/*! The brick of the test data (not prepared): RHO 1800, CE 850, THETA_POR 0.35, THETA_EFF 0.3,
	LAMBDA 0.6, MEW 10, KLEFF 1e-8, KG 1e-12; u(T) (253.15, 0), (273.15, 1234.56789012),
	(293.15, 20000.0000001); Theta_l(pC)_de through (pC, Theta_l) (0, 0.3), (2, 0.28), (4, 0.15),
	(6, 0.03), (8, 0.005), (12, 0) and its inverse pC(Theta_l)_de, a GAUSS block; lgKl (0, -20),
	(0.1, -14), (0.2, -10), (0.3, -8); lambda(Theta_l) (0, 0.6), (0.3, 1.2); Kg(Theta_l) (0, 1e-12),
	(0.35, 0); sd+(rh) (0.3, 4), (0.6, 1.5), (0.9, 0.2); sd-(rh) (0.3, 5), (0.9, 0.3).
*/
inline MM::Material brick() {
	MM::Material m;
	m.read(KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_all_sections_17.m6"));
	return m;
}

/*! A material from a text of sections (no file head). */
inline MM::Material materialFromText(const std::string & text) {
	MM::Material m;
	m.fromString(text, false);
	return m;
}

/*! Base parameters of the small materials: THETA_POR 0.4, THETA_EFF 0.35, LAMBDA 0.5, MEW 10,
	KLEFF 1e-8, KG 2e-12, RHO 1500, CE 1000, after the identification with the given flags.
*/
inline std::string smallBase(const std::string & flags = std::string()) {
	return "[IDENTIFICATION]\n  NAME = en: Small material\n"
		+ (flags.empty() ? std::string() : "  FLAGS = " + flags + "\n")
		+ "\n[STORAGE_BASE_PARAMETERS]\n  RHO = 1500 kg/m3\n  CE = 1000 J/kgK\n"
		  "  THETA_POR = 0.4 m3/m3\n  THETA_EFF = 0.35 m3/m3\n"
		  "\n[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = 0.5 W/mK\n  MEW = 10 -\n  KLEFF = 1e-08 s\n  KG = 2e-12 s\n";
}

/*! Base parameters only: no function at all. */
inline MM::Material plain() {
	return materialFromText(smallBase());
}

/*! The sorption isotherm (RH, Theta_l) (0, 0), (0.5, 0.01), (0.8, 0.02), (0.95, 0.05), (1, 0.35)
	as the only function.
*/
inline MM::Material sorptionOnly() {
	return materialFromText(smallBase()
		+ "\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(RH)\n  0 0.5 0.8 0.95 1\n  0 0.01 0.02 0.05 0.35\n");
}

/*! Theta_l(pC)_de (0, 0.35), (4, 0.1), (12, 0) without its inverse, and lgDl(Theta_l) (0, -12),
	(0.35, -7) as the only transport function.
*/
inline MM::Material lgDlOnly() {
	return materialFromText(smallBase()
		+ "\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 4 12\n  0.35 0.1 0\n"
		+ "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgDl(Theta_l)\n  0 0.35\n  -12 -7\n");
}

/*! A material that the preparation would change: its retention table is normalised (water
	contents from 1 to 0), it has a GAUSS block, no THETA_80, a normalised lambda(Theta_l) and
	u(T), mwu(T) and lgKl tables.
*/
inline MM::Material normalisedGauss() {
	return materialFromText(smallBase()
		+ "\n[THERMAL_STORAGE]\n  FUNCTION = u(T)\n  253.15 293.15\n  0 60000000\n"
		+ "\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 2 4 6 8 12\n  1 0.9 0.5 0.1 0.02 0\n"
		  "  FUNCTION = mwu(T)\n  253.15 273.15\n  10 350\n"
		  "\n  [MODEL]\n    TYPE = GAUSS\n    GAUSS_MODALITY = 2\n    GAUSS_Ri = 3.5\t6.2\n"
		  "    GAUSS_Si = 0.4\t0.6\n    GAUSS_Wi = 0.7\t0.3\n"
		+ "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKl(Theta_l)\n  0 0.2 0.35\n  -20 -12 -8\n"
		+ "\n[HEAT_TRANSPORT]\n  FUNCTION = lambda(Theta_l)\n  0 1\n  1 1.5\n");
}

/*! A material flagged as air. */
inline MM::Material air() {
	return materialFromText(smallBase("AIR"));
}

/*! A vapour- and water-tight material. */
inline MM::Material waterTight() {
	return materialFromText(smallBase("VAPOR_TIGHT WATER_TIGHT"));
}

/*! The material tables of direction u that the sections write. */
inline KOR::LinearSpline & kgTable(MM::Material & m) { return m.m_airTransport[MM::MD_U].m_functions[MM::AirTransport::F_KG_THETAL]; }
inline KOR::LinearSpline & lambdaThetaTable(MM::Material & m) { return m.m_thermalTransport[MM::MD_U].m_functions[MM::ThermalTransport::F_LAMBDA_THETAL]; }
inline KOR::LinearSpline & lambdaTTable(MM::Material & m) { return m.m_thermalTransport[MM::MD_U].m_functions[MM::ThermalTransport::F_LAMBDA_T]; }
inline KOR::LinearSpline & sdPlusTable(MM::Material & m) { return m.m_vaporContactResistance.m_functions[MM::VaporContactResistanceModel::F_SD_POS_RH]; }
inline KOR::LinearSpline & sdMinusTable(MM::Material & m) { return m.m_vaporContactResistance.m_functions[MM::VaporContactResistanceModel::F_SD_NEG_RH]; }
inline KOR::LinearSpline & retentionTable(MM::Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE]; }
inline KOR::LinearSpline & inverseTable(MM::Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE]; }
inline KOR::LinearSpline & isothermTable(MM::Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_RH]; }
inline KOR::LinearSpline & mwuTable(MM::Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_MWU_T]; }
inline KOR::LinearSpline & lgKlTable(MM::Material & m) { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL]; }
inline KOR::LinearSpline & lgDlTable(MM::Material & m) { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGDL_THETAL]; }
inline KOR::LinearSpline & lgKvTable(MM::Material & m) { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKV_THETAL]; }
inline KOR::LinearSpline & mewTable(MM::Material & m) { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_MEW_RH]; }
inline KOR::LinearSpline & uTTable(MM::Material & m) { return m.m_thermalStorage.m_functions[MM::ThermalStorage::F_U_T]; }

/*! A child widget of the section editor by object name; fails the test when it is missing. */
template <typename T>
T * part(QWidget & w, const QString & name) {
	T * child = w.findChild<T *>(name);
	EXPECT_NE(child, nullptr) << name.toStdString();
	return child;
}

/*! What a chart of the section editor shows. */
struct ChartContent {
	ChartContent(const HyrMaterialChartTableWidget & w, int chart) {
		const CHL::Chart * c = w.findChild<CHL::Chart *>(QString("widgetChart%1").arg(chart));
		if (c == nullptr)
			return;
		m_enabled = c->isEnabled();
		m_visible = !c->isHidden();
		const CHL::LineSeriesContentModel * m = dynamic_cast<const CHL::LineSeriesContentModel *>(c->model());
		if (m == nullptr || m->seriesCount() == 0)
			return;
		m_hasModel = true;
		typedef CHL::AbstractCartesianChartModel CM;
		const int n = m->seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt();
		m_x.assign(m->xValues(0), m->xValues(0) + n);
		m_y.assign(m->yValues(0), m->yValues(0) + n);
		m_xTitle = m->axisData(CM::AxisX, CM::AxisTitleText).toString();
		m_yTitle = m->axisData(CM::AxisYLeft, CM::AxisTitleText).toString();
		m_xUnit = KOR::Unit(m->axisData(CM::AxisX, CM::AxisUnitId).toUInt()).name();
		m_yUnit = KOR::Unit(m->axisData(CM::AxisYLeft, CM::AxisUnitId).toUInt()).name();
		m_color = m->seriesData(0, CHL::AbstractLineSeriesModel::SeriesColor).value<QColor>();
		m_width = m->seriesData(0, CHL::AbstractLineSeriesModel::SeriesLineWidth).toInt();
	}
	bool				m_enabled = false;
	bool				m_visible = false;
	bool				m_hasModel = false;
	std::vector<double>	m_x;
	std::vector<double>	m_y;
	QString				m_xTitle;
	QString				m_yTitle;
	std::string			m_xUnit;
	std::string			m_yUnit;
	QColor				m_color;
	int					m_width = 0;
};

/*! The cells of a value table as shown: "x|y" per row. */
inline std::vector<std::string> tableRows(HyrMaterialChartTableWidget & w, int table) {
	std::vector<std::string> rows;
	QTableWidget * t = w.findChild<QTableWidget *>(QString("tableWidgetValues%1").arg(table));
	if (t == nullptr)
		return rows;
	for (int r = 0; r < t->rowCount(); ++r) {
		const QTableWidgetItem * x = t->item(r, 0);
		const QTableWidgetItem * y = t->item(r, 1);
		rows.push_back((x ? x->text() : QString("-")).toStdString() + "|" + (y ? y->text() : QString("-")).toStdString());
	}
	return rows;
}

/*! The points of a material table. */
inline std::vector<std::pair<double, double> > points(const KOR::LinearSpline & s) {
	std::vector<std::pair<double, double> > p;
	for (std::size_t i = 0; i < s.m_x.size() && i < s.m_y.size(); ++i)
		p.emplace_back(s.m_x[i], s.m_y[i]);
	return p;
}

/*! The points a chart shows. */
inline std::vector<std::pair<double, double> > points(const ChartContent & c) {
	std::vector<std::pair<double, double> > p;
	for (std::size_t i = 0; i < c.m_x.size() && i < c.m_y.size(); ++i)
		p.emplace_back(c.m_x[i], c.m_y[i]);
	return p;
}

/*! Number of value inputs shown above table 1. */
inline int shownInputs(HyrMaterialChartTableWidget & w) {
	int n = 0;
	for (int k = 1; k <= 3; ++k)
		if (!part<QWidget>(w, QString("lineEditValue1_%1").arg(k))->isHidden())
			++n;
	return n;
}

/*! Records the three signals of a section editor as "created(13)", "removed(13)", "changed(13)". */
struct SectionSignals {
	explicit SectionSignals(HyrMaterialChartTableWidget & w) {
		QObject::connect(&w, &MCTW::modelCreated, &m_context,
						 [this](MCTW::MaterialFunctionType t) { m_events.push_back("created(" + std::to_string(t) + ")"); });
		QObject::connect(&w, &MCTW::modelRemoved, &m_context,
						 [this](MCTW::MaterialFunctionType t) { m_events.push_back("removed(" + std::to_string(t) + ")"); });
		QObject::connect(&w, &MCTW::dataChanged, &m_context,
						 [this](MCTW::MaterialFunctionType t) { m_events.push_back("changed(" + std::to_string(t) + ")"); });
	}
	std::string joined() const {
		std::string s;
		for (const std::string & e : m_events)
			s += (s.empty() ? "" : " ") + e;
		return s;
	}
	QObject						m_context;
	std::vector<std::string>	m_events;
};

/*! The section editor on its own, with a working copy of a material and a message recorder. */
class MaterialFunctionsTest : public ::testing::Test {
protected:
	/*! Takes the material as working copy and shows the section. */
	bool show(const MM::Material & material, MCTW::MaterialFunctionType type) {
		m_material = material;
		m_before = m_material.toString(0, false);
		return m_widget.setMaterialFunction(&m_material, type);
	}
	QAbstractButton * button(const char * name) { return part<QAbstractButton>(m_widget, name); }
	QtVela::ValidatingLineEdit * input(const char * name) { return part<QtVela::ValidatingLineEdit>(m_widget, name); }
	QTableWidget * table(int index) { return part<QTableWidget>(m_widget, QString("tableWidgetValues%1").arg(index)); }
	/*! Types a number into a value input and finishes the edit. */
	void enter(const char * name, const QString & text) {
		QtVela::ValidatingLineEdit * e = input(name);
		e->setText(text);
		emit e->editingFinished();
	}
	/*! Selects a cell of a table. */
	void select(int index, int row) {
		table(index)->setCurrentCell(row, 0);
	}

	MessageCapture					m_messages;
	MM::Material					m_material;
	/*! The working copy's text before the section was shown. */
	std::string						m_before;
	HyrMaterialChartTableWidget		m_widget;
};

} // namespace test

#endif // MaterialFunctionsFixtureH
