// The whole project check as the main window runs it after every qualifying edit, on a generated
// 2D project of 200 x 100 elements: 40 used material files (every fifth deprecated, one needing
// gravity, half of them below "${Material Database}"), 8 tabulated climate conditions of a year
// in CCD files, a c6b container of a year with a custom location, an engineering outdoor and a
// detailed indoor interface, three field conditions and 20 outputs. Prints the best and the
// median of the whole check and of each of its steps, in milliseconds. The generated project is
// saved, so that the check runs the solver's whole set-up on it as on any saved project. Then the
// whole check of two shipped examples, InteriorInsulation_DeBilt and Corner2D_DeBilt, opened from
// the built resources as the welcome page opens them.
//
// Usage: bench_projectcheck [runs]   (default 10)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Unit.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Init.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Interval.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Project.h>

#include <MM_Material.h>

#include <MTEO_ClimateDataLoader.h>

#include "BenchTiming.h"
#include "HyrConstants.h"
#include "HyrProjectCheck.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

const unsigned int NX = 200;
const unsigned int NY = 100;
const unsigned int MATERIALS = 40;
const unsigned int CONDITIONS = 8;
const unsigned int OUTPUTS = 20;

class QuietHandler : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

std::string keyword(const char * category, int index) {
	return HYGRION::KeywordList::Keyword(category, index);
}

void assign(HYGRION::Project & p, HYGRION::Assignment::type_t type, const std::string & name, unsigned int x1,
			unsigned int y1, unsigned int x2, unsigned int y2,
			HYGRION::Assignment::location_t location = HYGRION::Assignment::SL_ELEMENT)
{
	HYGRION::Assignment a(type);
	a.m_location = location;
	a.m_referenceName = name;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	p.m_assignments.m_assignmentList.push_back(a);
}

/*! The container: a year of hourly data at 13.405 E, 52.380 N, UTC+1. */
void writeContainer(const std::string & path) {
	using L = MTEO::ClimateDataLoader;
	L l;
	l.m_longitude = 13.405;
	l.m_latitude = 52.38;
	l.m_timeZone = 1;
	l.m_city = "Potsdam";
	for (unsigned int h = 0; h < L::HOURS_PER_YEAR; ++h) {
		const bool day = h % 24 >= 8 && h % 24 < 16;
		l.m_data[L::Temperature].push_back(10 + 8 * ((h % 24) / 24.0));
		l.m_data[L::RelativeHumidity].push_back(70);
		l.m_data[L::SWRadiationDirect].push_back(day ? 200 : 0);
		l.m_data[L::SWRadiationDiffuse].push_back(day ? 80 : 0);
		l.m_data[L::WindDirection].push_back(h % 360);
		l.m_data[L::WindVelocity].push_back(3);
		l.m_data[L::LWRadiationSkyEmission].push_back(300);
		l.m_data[L::GasPressure].push_back(101325);
		l.m_data[L::RainFluxHorizontal].push_back(h % 10 == 0 ? 1.5 : 0);
	}
	l.writeClimateDataKOR(KOR::Path(path));
}

/*! The number of messages of a check result. */
std::size_t findings(const std::vector<HyrProjectCheckObject> & found) {
	std::size_t messages = 0;
	for (const HyrProjectCheckObject & o : found)
		messages += o.m_messages.size();
	return messages;
}

} // namespace


int main(int argc, char ** argv) {
	const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	// settings of our own, never the user's
	QTemporaryDir home;
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	QApplication app(argc, argv);
	QuietHandler quiet;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&quiet);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	const std::string dir = home.path().toStdString();
	const std::string database = dir + "/db";
	QDir().mkpath(QString::fromStdString(database));
	settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = QString::fromStdString(database);

	HyrProjectHandler handler;
	handler.createProject();
	HYGRION::Project & p = handler.project();
	HYGRION::Init & init = p.m_init;
	init.m_balanceEquationModule = "BEHeatMoisture";
	p.m_discretization.m_xSteps.m_data.assign(NX, 0.002);
	p.m_discretization.m_ySteps.m_data.assign(NY, 0.01);
	p.m_discretization.m_zSteps.m_data.assign(1, 1);

	// 40 materials in 8 x 5 blocks of 25 x 20 elements
	MM::Material base;
	base.read(KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6"));
	for (unsigned int i = 0; i < MATERIALS; ++i) {
		MM::Material m = base;
		m.m_identification.m_useInstead = i % 5 == 0 ? static_cast<int>(1000 + i) : 0;
		if (i == 7)
			m.m_identification.m_flags |= MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY;
		if (i == 3)
			m.m_identification.m_flags |= MM::MaterialIdentification::AIR;
		const std::string file = "material_" + std::to_string(100 + i) + ".m6";
		m.write(KOR::Path((i % 2 ? database : dir) + "/" + file), false, false);
		HYGRION::MaterialReference ref;
		ref.m_displayName = "Material " + std::to_string(i);
		ref.m_filename = KOR::Path(i % 2 ? "${Material Database}/" + file : dir + "/" + file);
		p.m_materials.m_materialReferences.push_back(ref);
		const unsigned int bx = i % 8;
		const unsigned int by = i / 8;
		assign(p, HYGRION::Assignment::ST_MATERIAL, ref.m_displayName, 25 * bx, 20 * by, 25 * bx + 24, 20 * by + 19);
	}

	// the container with a custom location close to it
	writeContainer(dir + "/potsdam.c6b");
	init.m_climateDataFilePath = KOR::Path(dir + "/potsdam.c6b");
	init.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION].setOrClear(keyword("Init::flag_t", HYGRION::Init::SF_USE_CUSTOM_LOCATION), true);
	init.m_para[HYGRION::Init::SP_LONGITUDE].set("Longitude", 13.41, KOR::Unit("Deg"));
	init.m_para[HYGRION::Init::SP_LATITUDE].set("Latitude", 52.38, KOR::Unit("Deg"));
	init.m_intPara[HYGRION::Init::SIP_TIME_ZONE].set("TimeZone", 1);

	// 8 tabulated conditions of a year of hours, alternately temperature and relative humidity
	for (unsigned int c = 0; c < CONDITIONS; ++c) {
		HYGRION::ClimateCond cc;
		cc.m_type = c % 2 ? HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY : HYGRION::ClimateCond::CC_TEMPERATURE;
		cc.m_kind = HYGRION::ClimateCond::CK_TABULATED_DATA;
		cc.m_name = "Indoor " + std::to_string(c);
		std::vector<double> x, y;
		for (unsigned int h = 0; h < 8760; ++h) {
			x.push_back(3600.0 * h);
			y.push_back(c % 2 ? 0.5 + 0.1 * ((h % 24) / 24.0) : 293.15 + (h % 24) / 12.0);
		}
		cc.m_data.setValues(x, y);
		const std::string file = dir + "/indoor_" + std::to_string(c) + ".ccd";
		cc.writeCCD(KOR::Path(file), "generated", true);
		cc.m_data = KOR::LinearSpline();
		cc.m_filename = KOR::Path(file);
		p.m_conditions.m_ccList.push_back(cc);
	}

	// interfaces: an engineering facade on the left, a detailed inside on the right
	HYGRION::Interface facade;
	facade.m_name = "Facade";
	facade.m_type = HYGRION::Interface::IT_ENGINEERING_OUTDOOR;
	facade.m_climateTypeOutdoor = HYGRION::Interface::CTO_USER_DATA;
	for (int f : { HYGRION::Interface::F_USE_HEAT_COND, HYGRION::Interface::F_USE_VAP_DIFF,
				   HYGRION::Interface::F_USE_SHORT_WAVE_RADIATION, HYGRION::Interface::F_USE_LONG_WAVE_RADIATION,
				   HYGRION::Interface::F_USE_STANDARD_RAIN })
		facade.m_flag[f].setOrClear(keyword("Interface::flag_t", f), true);
	p.m_conditions.m_interfaceList.push_back(facade);
	HYGRION::BoundaryCond heat;
	heat.m_name = "Inside heat";
	heat.m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
	heat.m_kind = HYGRION::BoundaryCond::BK_EXCHANGE;
	heat.m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].set("ExchangeCoefficient", 8, KOR::Unit("W/m2K"));
	heat.m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE] = "Indoor 0";
	p.m_conditions.m_bcList.push_back(heat);
	HYGRION::Interface inside;
	inside.m_name = "Inside";
	inside.m_type = HYGRION::Interface::IT_DETAILED;
	inside.m_bcReferences = { "Inside heat" };
	p.m_conditions.m_interfaceList.push_back(inside);
	assign(p, HYGRION::Assignment::ST_INTERFACE, "Facade", 0, 0, 0, NY - 1, HYGRION::Assignment::SL_LEFT);
	assign(p, HYGRION::Assignment::ST_INTERFACE, "Inside", NX - 1, 0, NX - 1, NY - 1, HYGRION::Assignment::SL_RIGHT);

	// field conditions over whole blocks
	for (HYGRION::FieldCond::condition_t type : { HYGRION::FieldCond::FC_AIR_CHANGE, HYGRION::FieldCond::FC_GROUND_WATER_FLOW,
												   HYGRION::FieldCond::FC_RAIN_SOURCE })
	{
		HYGRION::FieldCond fc;
		fc.m_type = type;
		fc.m_name = "Source " + std::to_string(type);
		fc.m_intPara[HYGRION::FieldCond::IP_FLOW_DIRECTION].set("FlowDirection", 1);
		p.m_conditions.m_fcList.push_back(fc);
		assign(p, HYGRION::Assignment::ST_FIELDCOND, fc.m_name, 50, 20, 124, 79);
	}

	// 20 outputs on an hourly grid
	HYGRION::OutputGrid hourly;
	hourly.m_name = "Hourly";
	p.m_outputs.m_grids.push_back(hourly);
	for (unsigned int o = 0; o < OUTPUTS; ++o) {
		HYGRION::OutputFile out;
		out.m_name = "Output " + std::to_string(o);
		out.m_quantity = o % 2 ? "RelativeHumidity" : "Temperature";
		out.m_gridName = "Hourly";
		p.m_outputs.m_outputDefinitions.push_back(out);
		assign(p, HYGRION::Assignment::ST_OUTPUT, out.m_name, 10 * o, 50, 10 * o, 50);
	}

	// not saved yet: the project data alone, without the whole set-up
	bench::printBestAndMedian("checkProject unsaved", runs, [&]() { HyrProjectCheck::checkProject(p, handler); });
	const QString projectFile = home.path() + "/generated.h6p";
	handler.saveProject(nullptr, projectFile);
	const std::vector<HyrProjectCheckObject> found = HyrProjectCheck::checkProject(handler.project(), handler);
	std::printf("project of %u x %u elements, %u materials, %u tabulated conditions, %u outputs: %zu objects, "
				"%zu findings, %d errors\n", NX, NY, MATERIALS, CONDITIONS, OUTPUTS, found.size(), findings(found),
				static_cast<int>(HyrProjectCheck::errorTexts(found).size()));
	for (const QString & error : HyrProjectCheck::errorTexts(found))
		std::printf("  error: %s\n", error.toUtf8().constData());

	bench::printBestAndMedian("checkProject", runs, [&]() { HyrProjectCheck::checkProject(handler.project(), handler); });
	for (const HyrProjectCheck::CheckStep & step : HyrProjectCheck::checkSteps())
		bench::printBestAndMedian(step.m_name, runs, [&]() { step.m_check(handler.project(), handler); });

	// the same grid repaired until the project data pass, so that the whole set-up runs on its
	// 20000 elements: an hourly interval, no rain on the facade, a heat-only model without field
	// conditions
	HYGRION::Project & repaired = handler.project();
	HYGRION::Interval hours;
	hours.m_para[HYGRION::Interval::P_DURATION].set("Duration", 0, KOR::Unit("d"));
	hours.m_para[HYGRION::Interval::P_STEPSIZE].set("StepSize", 1, KOR::Unit("h"));
	repaired.m_outputs.m_grids.front().m_intervals = { hours };
	repaired.m_conditions.m_interfaceList.front().m_flag[HYGRION::Interface::F_USE_STANDARD_RAIN] = KOR::Flag();
	repaired.m_init.m_balanceEquationModule = "BEHeat";
	repaired.m_conditions.m_fcList.clear();
	// as the editor's commands give them
	for (HYGRION::Interface & i : repaired.m_conditions.m_interfaceList)
		i.setInterfaceModel();
	std::vector<HYGRION::Assignment> & assignments = repaired.m_assignments.m_assignmentList;
	assignments.erase(std::remove_if(assignments.begin(), assignments.end(), [](const HYGRION::Assignment & a) {
		return a.m_type == HYGRION::Assignment::ST_FIELDCOND;
	}), assignments.end());
	handler.saveProject(nullptr, projectFile);
	const std::vector<HyrProjectCheckObject> repairedFound = HyrProjectCheck::checkProject(handler.project(), handler);
	std::printf("the same, repaired for the whole set-up: %zu findings, %d errors\n", findings(repairedFound),
				static_cast<int>(HyrProjectCheck::errorTexts(repairedFound).size()));
	for (const QString & error : HyrProjectCheck::errorTexts(repairedFound))
		std::printf("  error: %s\n", error.toUtf8().constData());
	bench::printBestAndMedian("checkProject", runs, [&]() { HyrProjectCheck::checkProject(handler.project(), handler); });

	for (const char * example : { "InteriorInsulation_DeBilt/masonry_interior_insulation.h6p",
								  "Corner2D_DeBilt/masonry_corner_2D.h6p" })
	{
		HyrProjectHandler exampleHandler;
		exampleHandler.loadProject(nullptr, QString(HYGRION_BUILD_RESOURCES_DIR) + "/examples/" + example);
		if (!exampleHandler.isValid()) {
			std::printf("%s: cannot be opened\n", example);
			return 1;
		}
		const std::vector<HyrProjectCheckObject> exampleFound = HyrProjectCheck::checkProject(exampleHandler.project(),
																							   exampleHandler);
		std::printf("%s: %zu findings, %d errors\n", example, findings(exampleFound),
					static_cast<int>(HyrProjectCheck::errorTexts(exampleFound).size()));
		bench::printBestAndMedian("checkProject", runs, [&]() {
			HyrProjectCheck::checkProject(exampleHandler.project(), exampleHandler);
		});
	}
	return 0;
}
