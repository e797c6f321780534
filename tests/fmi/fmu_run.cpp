// fmu_run: the tests' own FMI 2.0 co-simulation master as a program. It runs an unpacked FMU in
// the call sequence of the standard: instantiate, set up the experiment (the tolerance of the
// default experiment, start time 0, the stop time at the end of the run), enter the
// initialisation, set the inputs given, leave the initialisation, one step per hour (the last one
// shorter when the run ends between two hours), terminate, free. The inputs given as
// "<name>=<value>" are set once and held; the others keep the start values of the FMU. The
// outputs are read after the initialisation and after every step and printed as tab-separated
// columns, one line per communication point, its time in hours first. Besides the C and C++
// run-time libraries it needs nothing (TinyXML is linked statically), so that it also runs where
// only those are installed.
//
//   fmu_run <unpacked FMU folder> <hours | end> [<input name>=<value> ...]
//
// "end" runs to the stop time of the model description's default experiment.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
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
	if (argc < 3) {
		std::fprintf(stderr, "Usage: fmu_run <unpacked FMU folder> <hours | end> [<input name>=<value> ...]\n");
		return 2;
	}
	const std::string dir = std::filesystem::absolute(argv[1]).lexically_normal().string();
	const bool toTheEnd = std::string(argv[2]) == "end";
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
		double stopTime = 3600.0 * hours;
		if (toTheEnd) {
			char * end = nullptr;
			const std::string text = attribute(experiment, "stopTime");
			stopTime = std::strtod(text.c_str(), &end);
			if (text.empty() || *end != '\0' || !(stopTime > 0)) {
				std::fprintf(stderr, "No stop time in the default experiment of %s\n", file.c_str());
				return 1;
			}
		}
		std::vector<fmi2ValueReference> outputs;
		std::map<std::string, fmi2ValueReference> inputs;
		std::string header = "t [h]";
		for (const TiXmlElement * e = variables->FirstChildElement("ScalarVariable"); e != nullptr;
			 e = e->NextSiblingElement("ScalarVariable"))
		{
			const fmi2ValueReference reference = static_cast<fmi2ValueReference>(std::stoul(attribute(e, "valueReference")));
			if (attribute(e, "causality") == "output") {
				outputs.push_back(reference);
				header += "\t" + attribute(e, "name");
			}
			else if (attribute(e, "causality") == "input") {
				inputs[attribute(e, "name")] = reference;
			}
		}
		std::vector<fmi2ValueReference> given;
		std::vector<double> givenValues;
		for (int i = 3; i < argc; ++i) {
			const std::string argument = argv[i];
			const std::string::size_type equals = argument.find('=');
			const auto input = inputs.find(argument.substr(0, equals));
			char * end = nullptr;
			const double value = equals != std::string::npos ? std::strtod(argument.c_str() + equals + 1, &end) : 0;
			if (equals == std::string::npos || input == inputs.end() || end == argument.c_str() + equals + 1 || *end != '\0') {
				std::fprintf(stderr, "'%s' sets no input of the FMU (<input name>=<value>)\n", argument.c_str());
				return 2;
			}
			given.push_back(input->second);
			givenValues.push_back(value);
		}
		std::printf("%s\n", header.c_str());

		test::FmuMaster fmu(dir + "/binaries/linux64/" + model + ".so");
		const std::string uri = test::FmuMaster::fileUri(dir + "/resources");
		const std::string guid = attribute(root, "guid");
		fmi2Component c = fmu.instantiate(model.c_str(), fmi2CoSimulation, guid.c_str(), uri.c_str(), &fmu.m_callbacks,
										  fmi2False, fmi2False);
		bool ok = c != nullptr
			&& fmu.setupExperiment(c, tolerance.empty() ? fmi2False : fmi2True,
								   tolerance.empty() ? 0 : std::strtod(tolerance.c_str(), nullptr), 0, fmi2True,
								   stopTime) == fmi2OK
			&& fmu.enterInitializationMode(c) == fmi2OK
			&& (given.empty() || fmu.setReal(c, given.data(), given.size(), givenValues.data()) == fmi2OK)
			&& fmu.exitInitializationMode(c) == fmi2OK;
		std::vector<double> values(outputs.size());
		double t = 0;
		while (ok) {
			ok = fmu.getReal(c, outputs.data(), outputs.size(), values.data()) == fmi2OK;
			if (!ok)
				break;
			std::printf("%.10g", t / 3600);
			for (double v : values)
				std::printf("\t%.17g", v);
			std::printf("\n");
			if (!(t < stopTime))
				break;
			// hourly, the last step to the stop time exactly
			const double h = std::min(3600.0, stopTime - t);
			ok = fmu.doStep(c, t, h, fmi2True) == fmi2OK;
			t = h < 3600.0 ? stopTime : t + h;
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
