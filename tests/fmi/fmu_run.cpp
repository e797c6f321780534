// fmu_run: the tests' own FMI 2.0 co-simulation master as a program. It runs an unpacked FMU in
// the call sequence of the standard: instantiate, set up the experiment (the tolerance of the
// default experiment, start time 0, the stop time at the end of the run), enter and leave the
// initialisation, one step per hour, terminate, free. The inputs keep the start values of the
// FMU; the outputs are read after the initialisation and after every step and printed as
// tab-separated columns, one line per hour. Besides the C and C++ run-time libraries it needs
// nothing (TinyXML is linked statically), so that it also runs where only those are installed.
//
//   fmu_run <unpacked FMU folder> <hours>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "FmuMaster.h"

namespace {

/*! The attribute's text; empty when the element lacks it. */
std::string attribute(const TiXmlElement * e, const char * name) {
	const char * value = e != nullptr ? e->Attribute(name) : nullptr;
	return value != nullptr ? value : "";
}

} // namespace


int main(int argc, char * argv[]) {
	if (argc != 3) {
		std::fprintf(stderr, "Usage: fmu_run <unpacked FMU folder> <hours>\n");
		return 2;
	}
	const std::string dir = std::filesystem::absolute(argv[1]).lexically_normal().string();
	const int hours = std::atoi(argv[2]);
	try {
		const std::string file = dir + "/modelDescription.xml";
		TiXmlDocument doc;
		if (!doc.LoadFile(file.c_str())) {
			std::fprintf(stderr, "Cannot read %s: %s (line %d)\n", file.c_str(), doc.ErrorDesc(), doc.ErrorRow());
			return 1;
		}
		const TiXmlElement * root = doc.RootElement();
		const TiXmlElement * cosimulation = root != nullptr ? root->FirstChildElement("CoSimulation") : nullptr;
		const TiXmlElement * variables = root != nullptr ? root->FirstChildElement("ModelVariables") : nullptr;
		if (root == nullptr || attribute(root, "fmiVersion") != "2.0" || cosimulation == nullptr || variables == nullptr) {
			std::fprintf(stderr, "No FMI 2.0 co-simulation model description in %s\n", dir.c_str());
			return 1;
		}
		const std::string model = attribute(cosimulation, "modelIdentifier");
		const TiXmlElement * experiment = root->FirstChildElement("DefaultExperiment");
		const std::string tolerance = attribute(experiment, "tolerance");
		std::vector<fmi2ValueReference> outputs;
		std::printf("t [h]");
		for (const TiXmlElement * e = variables->FirstChildElement("ScalarVariable"); e != nullptr;
			 e = e->NextSiblingElement("ScalarVariable"))
		{
			if (attribute(e, "causality") == "output") {
				outputs.push_back(static_cast<fmi2ValueReference>(std::stoul(attribute(e, "valueReference"))));
				std::printf("\t%s", attribute(e, "name").c_str());
			}
		}
		std::printf("\n");

		test::FmuMaster fmu(dir + "/binaries/linux64/" + model + ".so");
		const std::string uri = test::FmuMaster::fileUri(dir + "/resources");
		const std::string guid = attribute(root, "guid");
		fmi2Component c = fmu.instantiate(model.c_str(), fmi2CoSimulation, guid.c_str(), uri.c_str(), &fmu.m_callbacks,
										  fmi2False, fmi2False);
		bool ok = c != nullptr
			&& fmu.setupExperiment(c, tolerance.empty() ? fmi2False : fmi2True,
								   tolerance.empty() ? 0 : std::strtod(tolerance.c_str(), nullptr), 0, fmi2True,
								   3600.0 * hours) == fmi2OK
			&& fmu.enterInitializationMode(c) == fmi2OK && fmu.exitInitializationMode(c) == fmi2OK;
		std::vector<double> values(outputs.size());
		for (int k = 0; ok && k <= hours; ++k) {
			if (k > 0)
				ok = fmu.doStep(c, 3600.0 * (k - 1), 3600, fmi2True) == fmi2OK;
			ok = ok && fmu.getReal(c, outputs.data(), outputs.size(), values.data()) == fmi2OK;
			if (!ok)
				break;
			std::printf("%d", k);
			for (double v : values)
				std::printf("\t%.17g", v);
			std::printf("\n");
		}
		if (ok)
			ok = fmu.terminate(c) == fmi2OK;
		if (c != nullptr)
			fmu.freeInstance(c);
		for (const test::FmuMaster::LogRecord & r : fmu.m_log)
			std::fprintf(stderr, "%s: %s\n", r.m_category.c_str(), r.m_message.c_str());
		return ok ? 0 : 1;
	}
	catch (std::exception & ex) {
		std::fprintf(stderr, "%s\n", ex.what());
	}
	return 1;
}
