// The material database selection panel with 5,000 generated materials, offscreen: fills it
// (setMaterials, including the sort of the filter model), sorts by name, applies the name
// filter "*brick*" and paints the visible rows. Each step runs on a fresh panel several times;
// prints the fastest and the slowest run per step in milliseconds. A step should take at most
// 250 ms.
//
// Usage: bench_qtvela_materials [runs]   (default 5)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>

#include <QtVela_MaterialBase.h>
#include <QtVela_MaterialDatabaseSelectionWidget.h>
#include <QtVela_MaterialTableProxyModel.h>

namespace {

// Each run builds a new panel, fills it with generated materials and times four steps that build
// on each other: filling, sorting, filtering and painting. The generator restarts from a fixed
// seed at every call, so the runs do the same work and their times can be compared. Every step's
// time goes into a running minimum and maximum, from which main prints the table and the verdict
// after the last run.
const int MATERIALS = 5000;

// Plain values behind the virtual getters; the fields are public so that generateMaterials() can
// set them directly.
class BenchMaterial : public QtVela::MaterialBase {
public:
	QString name() const override { return m_name; }
	int category() const override { return m_category; }
	QString notes() const override { return m_notes; }
	QString productName() const override { return m_productName; }
	QString producer() const override { return m_producer; }
	QString dataSource() const override { return m_source; }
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
	bool isUserMaterial() const override { return m_user; }
	int capabilities() const override { return m_capabilities; }

	QString	m_name, m_notes, m_productName, m_producer, m_source;
	int		m_category = 0, m_id = 0, m_capabilities = 0;
	double	m_rho = 0, m_cet = 0, m_mew = 0, m_lambda = 0, m_w80 = 0, m_wsat = 0, m_sd = 0, m_kair = 0, m_aw = 0;
	bool	m_user = false;
};

/*! The same 5,000 materials at every call: about one in eight a brick, one in fifty without
	density, one in twenty a user material.
*/
std::vector<QtVela::MaterialBase *> generateMaterials() {
	const char * const stems[] = {"Lime plaster", "Concrete C20/25", "Mineral wool", "Spruce", "Calcium silicate",
								  "Gypsum board", "Sandstone", "Clay", "Bitumen foil", "Cement screed"};
	const char * const producers[] = {"Acme", "Beta Ltd", "Stonecraft", "Woodworks", "Insulatix"};
	// Seeded anew at each call. All fields share this one sequence, so adding, removing or
	// reordering a draw below changes the values of everything drawn after it.
	std::mt19937 random(4711);
	std::uniform_real_distribution<double> unit(0, 1);
	std::vector<QtVela::MaterialBase *> materials;
	for (int i = 0; i < MATERIALS; ++i) {
		BenchMaterial * m = new BenchMaterial;
		m->m_id = i + 1;
		// None of the stems contains "brick", so only this branch yields names that match the
		// filter: about 5000 / 8 = 625. The appended index makes each name unique, e.g. "Solid
		// brick 17".
		if (random() % 8 == 0)
			m->m_name = QString("%1 brick %2").arg(random() % 2 ? "Light" : "Solid").arg(i);
		else
			m->m_name = QString("%1 %2").arg(stems[random() % 10]).arg(i);
		m->m_category = static_cast<int>(random() % 13);
		m->m_producer = producers[random() % 5];
		m->m_source = QString("Lab report %1").arg(random() % 200);
		m->m_notes = "Measured at 23 C.\nCheck the moisture storage function.";
		// Densities run from 20 to below 2320, or are exactly 0. The zero case skips the second
		// draw, so the number of draws per material varies.
		m->m_rho = random() % 50 == 0 ? 0 : 20 + 2300 * unit(random);
		m->m_cet = 800 + 1200 * unit(random);
		m->m_lambda = 0.03 + 2 * unit(random);
		m->m_mew = 1 + 100 * unit(random);
		m->m_w80 = 50 * unit(random);
		m->m_wsat = 50 + 400 * unit(random);
		m->m_aw = unit(random);
		m->m_sd = unit(random);
		m->m_kair = 1e-6 * unit(random);
		// 0 to 15, so every combination of the four lowest bits can occur.
		m->m_capabilities = static_cast<int>(random() % 16);
		m->m_user = random() % 20 == 0;
		materials.push_back(m);
	}
	return materials;
}

// The steady clock never runs backwards, so a change of the system time cannot distort a
// measurement.
double milliseconds(std::chrono::steady_clock::time_point start) {
	return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace


int main(int argc, char ** argv) {
	// Must come before the QApplication is constructed, which selects the platform plugin. A
	// platform already set by the caller is kept.
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	// the panel keeps its column widths in a settings store: a private one
	QTemporaryDir config;
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
	QApplication app(argc, argv);
	// Read after QApplication has removed the Qt options it knows from argc and argv. Text that is
	// no number gives 0, which is raised to 1, so at least one run takes place.
	const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

	const QSet<QtVela::MaterialBase::parameter_t> parameters = {
		QtVela::MaterialBase::MP_ID, QtVela::MaterialBase::MP_CAPABILITIES, QtVela::MaterialBase::MP_NAME,
		QtVela::MaterialBase::MP_CATEGORY, QtVela::MaterialBase::MP_PRODUCER, QtVela::MaterialBase::MP_RHO,
		QtVela::MaterialBase::MP_CET, QtVela::MaterialBase::MP_LAMBDA, QtVela::MaterialBase::MP_MEW};
	// The order matches the indices of t, fastest and slowest; a further step also needs the sizes
	// and loop limits of 4 raised.
	const char * const steps[] = {"setMaterials (5,000)", "sort by name", "name filter \"*brick*\"", "paint visible rows"};
	// The start values lie beyond any real time, so the first run replaces both.
	std::vector<double> fastest(4, 1e30), slowest(4, 0);
	int shownRows = 0;
	for (int run = 0; run < runs; ++run) {
		QtVela::MaterialDatabaseSelectionWidget panel(parameters, "HygrionBench", "Materials", "MaterialDB");
		panel.resize(1400, 900);
		panel.show();
		// Handles the events of showing the empty panel now, so that they don't count towards the
		// first step.
		QCoreApplication::processEvents();
		// Looked up by object name, so a renamed view in the panel has to be renamed here too.
		QTableView * table = panel.findChild<QTableView *>("tableView");
		// Generated before the clock starts; creating the materials is not part of any step.
		const std::vector<QtVela::MaterialBase *> materials = generateMaterials();
		double t[4];

		auto start = std::chrono::steady_clock::now();
		panel.setMaterials(materials);
		t[0] = milliseconds(start);

		start = std::chrono::steady_clock::now();
		table->sortByColumn(2, Qt::AscendingOrder);
		t[1] = milliseconds(start);

		start = std::chrono::steady_clock::now();
		panel.setMaterialNameFilter("*brick*");
		t[2] = milliseconds(start);
		shownRows = panel.proxyModel()->rowCount();

		// the view lays out its items when the events are processed, then paints
		start = std::chrono::steady_clock::now();
		QCoreApplication::processEvents();
		const QImage image = panel.grab().toImage();
		t[3] = milliseconds(start);
		// Without an image the paint time would mean nothing, so the program ends here without a
		// table.
		if (image.isNull()) {
			std::fprintf(stderr, "The panel could not be painted.\n");
			return 1;
		}
		for (int s = 0; s < 4; ++s) {
			fastest[static_cast<size_t>(s)] = std::min(fastest[static_cast<size_t>(s)], t[s]);
			slowest[static_cast<size_t>(s)] = std::max(slowest[static_cast<size_t>(s)], t[s]);
		}
	}
	std::printf("Material panel, %d materials, %d runs (%d rows pass the filter)\n", MATERIALS, runs, shownRows);
	std::printf("%-26s %10s %10s\n", "step", "fastest", "slowest");
	bool ok = true;
	for (int s = 0; s < 4; ++s) {
		std::printf("%-26s %7.1f ms %7.1f ms\n", steps[s], fastest[static_cast<size_t>(s)], slowest[static_cast<size_t>(s)]);
		// The slowest run decides: times of 100 ms and 251 ms for one step miss the limit,
		// although the fastest is well within it.
		ok = ok && slowest[static_cast<size_t>(s)] <= 250;
	}
	std::printf("%s\n", ok ? "every step within 250 ms" : "a step took longer than 250 ms");
	// A missed limit shows only in the printed text; the exit code is 1 only when painting failed.
	return 0;
}
