/*
 * Generates 50 artificial materials from ten basic kinds and shows them in the selection panel.
 * The loop index drives all variation, so the list is the same on each run and an identifier can
 * be traced back to its kind. Signals of the panel write the chosen identifier into a label below
 * it. The connections are made before the first selection is set by code.
 */
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <QtVela_LanguageHandler.h>
#include <QtVela_MaterialBase.h>
#include <QtVela_MaterialCategory.h>
#include <QtVela_MaterialDatabaseSelectionWidget.h>

namespace {

// Answers the getters of the base class from public members, which the loop below fills directly.
// Numbers start at 0 and the user flag at false, so a member left out still has a defined value.
class GalleryMaterial : public QtVela::MaterialBase {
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
	// The one getter without a member behind it: it returns 0 for each material.
	double kair() const override { return 0; }
	double aw() const override { return m_aw; }
	int id() const override { return m_id; }
	bool isUserMaterial() const override { return m_user; }
	int capabilities() const override { return m_capabilities; }

	QString	m_name, m_notes, m_productName, m_producer, m_source;
	int		m_category = 0, m_id = 0, m_capabilities = 0;
	double	m_rho = 0, m_cet = 0, m_mew = 0, m_lambda = 0, m_w80 = 0, m_wsat = 0, m_sd = 0, m_aw = 0;
	bool	m_user = false;
};

} // namespace


/*! The material selection panel with 50 materials (qtvela_gallery materials [lang]); the
	selected and double-clicked identifiers are shown below it. Runs until the window is closed.
*/
int showMaterialPanel(QApplication & app) {
	const QStringList args = app.arguments();
	if (args.size() > 2) {
		QtVela::LanguageHandler::setup("HygrionGallery", "Gallery", "Hygrion6");
		QtVela::LanguageHandler::instance().installTranslator(args.value(2));
	}
	// The values shared by the five variants of a kind. The category is kept as a plain int, the
	// type that category() returns.
	struct Kind {
		const char *	name;
		int				category;
		double			rho;
		double			lambda;
		double			mew;
		int				capabilities;
	};
	const Kind kinds[] = {
		{"Solid brick", QtVela::MaterialCategory::MC_BRICK, 1800, 0.6, 10, 15},
		{"Light brick", QtVela::MaterialCategory::MC_BRICK, 750, 0.16, 6, 7},
		{"Lime plaster", QtVela::MaterialCategory::MC_PLASTER, 1600, 0.7, 12, 15},
		{"Concrete C30/37", QtVela::MaterialCategory::MC_CONCRETE, 2300, 2.1, 90, 7},
		{"Mineral wool", QtVela::MaterialCategory::MC_INSULATIONS, 60, 0.035, 1.3, 3},
		{"Spruce", QtVela::MaterialCategory::MC_TIMBER, 450, 0.13, 50, 15},
		{"Sandstone", QtVela::MaterialCategory::MC_NATURAL_STONES, 2100, 2.3, 25, 7},
		{"Gypsum board", QtVela::MaterialCategory::MC_BUILDING_BOARDS, 850, 0.25, 8, 7},
		{"Vapour retarder", QtVela::MaterialCategory::MC_FOILS, 0.05, 0.2, 50000, 2},
		{"Air layer 20 mm", QtVela::MaterialCategory::MC_MISC, 1.2, 0.13, 0.4, 11},
	};
	// The producer is chosen by i % 5, and ten kinds are a multiple of five, so a kind keeps its
	// producer in each round: "Solid brick" (0) and "Spruce" (5) both get "Acme".
	const char * const producers[] = {"Acme", "Beta Ltd", "Stonecraft", "Woodworks", "Insulatix"};
	std::vector<QtVela::MaterialBase *> materials;
	// i % 10 selects the kind and i / 10 the round, 0 to 4. Both tens must follow the length of
	// the kind table if an entry is added or removed.
	for (int i = 0; i < 50; ++i) {
		const Kind & k = kinds[i % 10];
		GalleryMaterial * m = new GalleryMaterial;
		m->m_id = 100 + i;
		// The first round keeps the bare name and later ones are numbered from 2, which makes the
		// names distinct: i = 23 gives "Concrete C30/37 (3)".
		m->m_name = i < 10 ? QString(k.name) : QString("%1 (%2)").arg(k.name).arg(i / 10 + 1);
		m->m_category = k.category;
		// Each round adds 5 % to the basic value. The division in brackets is an integer one, so i
		// = 23 gives 2300 * 1.10 = 2530; lambda follows the same rule with 2.1 * 1.10 = 2.31.
		m->m_rho = k.rho * (1 + 0.05 * (i / 10));
		m->m_lambda = k.lambda * (1 + 0.05 * (i / 10));
		m->m_mew = k.mew;
		m->m_cet = 850 + 10 * (i % 7);
		// Both moisture contents use the unscaled density of the kind. At most 0.02 * rho is
		// reached here against 0.1 * rho + 5 below, so w80 stays under wsat: 36 against 185 for
		// solid brick. Each third material gets 0.
		m->m_w80 = 0.01 * k.rho * (i % 3);
		m->m_wsat = 0.1 * k.rho + 5;
		m->m_aw = 0.02 * (i % 9);
		m->m_sd = 0;
		m->m_capabilities = k.capabilities;
		m->m_producer = producers[i % 5];
		m->m_productName = QString("Product %1").arg(i);
		m->m_source = QString("Lab report %1").arg(2000 + i);
		m->m_notes = QString("Measured at 23 C and 50 % relative humidity.\n\nSample %1 of the %2 series.")
						 .arg(i + 1).arg(k.name);
		// True for i = 12, 25 and 38, that is for the identifiers 112, 125 and 138; these give the
		// user colour something to mark.
		m->m_user = i % 13 == 12;
		materials.push_back(m);
	}

	QWidget window;
	window.setWindowTitle("QtVela material database selection");
	QVBoxLayout * layout = new QVBoxLayout(&window);
	QtVela::MaterialDatabaseSelectionWidget * panel = new QtVela::MaterialDatabaseSelectionWidget(
		{QtVela::MaterialBase::MP_ID, QtVela::MaterialBase::MP_CAPABILITIES, QtVela::MaterialBase::MP_NAME,
		 QtVela::MaterialBase::MP_CATEGORY, QtVela::MaterialBase::MP_PRODUCER, QtVela::MaterialBase::MP_RHO,
		 QtVela::MaterialBase::MP_CET, QtVela::MaterialBase::MP_LAMBDA, QtVela::MaterialBase::MP_MEW,
		 QtVela::MaterialBase::MP_AW},
		"HygrionGallery", "Gallery", "MaterialDatabase", &window);
	panel->setUserColor(QColor("#d8f0d8"));
	panel->setMaterials(materials);
	QLabel * status = new QLabel("Selected: -1, double-clicked: -1", &window);
	// The label is also the context object, so Qt drops the connection when the label is destroyed
	// and the captured pointer is not used afterwards. This handler and the next replace the whole
	// text, so the label shows the latest event.
	QObject::connect(panel, &QtVela::MaterialDatabaseSelectionWidget::materialSelected, status, [status](int id) {
		status->setText(QString("Selected: %1").arg(id));
	});
	QObject::connect(panel, &QtVela::MaterialDatabaseSelectionWidget::doubleClickMaterials, status, [status](int id) {
		status->setText(QString("Double-clicked: %1").arg(id));
	});
	layout->addWidget(panel);
	layout->addWidget(status);
	window.resize(1200, 720);
	window.show();
	// Identifiers are 100 + i, so 105 is the sixth material, "Spruce". The label is already
	// connected and can follow a signal sent by this call.
	panel->selectMaterial(105);
	return app.exec();
}
