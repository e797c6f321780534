// Fuzz target of the foreign-project format detection and the VESK and Varnak project readers:
// the bytes are a project file. Invariants: a file that is not classified has an error text and
// no message; a classified one is of a known format with the detection line (and the importer's
// statement); each reader either fails with an error text and no message or returns with one
// information message behind a warning for each number it could not read: the VESK reader at least one layer, every thickness finite and greater than 0; the
// Varnak reader at least one room construction, every number of the record finite.

#include <cmath>

#include <QString>

#include "FuzzSupport.h"
#include "HyrImportRecords.h"
#include "HyrProjectImportRegistry.h"
#include "HyrVarnakProjectData.h"
#include "HyrVarnakProjectImport.h"
#include "HyrVeskProjectData.h"
#include "HyrVeskProjectImport.h"

namespace {

/*! One information message at the end, warnings before it. */
bool readMessages(const HyrImportMessages & messages) {
	if (messages.isEmpty() || messages.back().type != HyrImportMessage::IM_INFO)
		return false;
	for (qsizetype i = 0; i + 1 < messages.size(); ++i) {
		if (messages[i].type != HyrImportMessage::IM_WARNING)
			return false;
	}
	return true;
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	static fuzz::MemoryFile input;
	if (!input.write(fuzz::text(data, size)))
		return 0;
	const QString fileName = QString::fromStdString(input.path());

	HyrImportDetection detection;
	HyrImportMessages messages;
	QString error;
	if (HyrProjectImportRegistry::instance().detectFormat(fileName, detection, messages, error)) {
		fuzz::check(detection.format == HyrImportDetection::IF_VESK || detection.format == HyrImportDetection::IF_VARNAK);
		fuzz::check(messages.size() == (detection.message.isEmpty() ? 1 : 2));
		fuzz::check(!detection.supported || detection.format != HyrImportDetection::IF_VESK
					|| detection.version == "2.0" || detection.version == "1.0");
	}
	else
		fuzz::check(!error.isEmpty() && messages.isEmpty());

	HyrVeskProjectData project;
	messages.clear();
	error.clear();
	if (HyrVeskProjectImport::readProject(fileName, project, messages, error)) {
		fuzz::check(!project.layers.empty() && readMessages(messages));
		for (const HyrVeskLayer & layer : project.layers)
			fuzz::check(std::isfinite(layer.d) && layer.d > 0);
	}
	else
		fuzz::check(!error.isEmpty() && messages.isEmpty());

	HyrVarnakProjectData room;
	messages.clear();
	error.clear();
	if (HyrVarnakProjectImport::readProjectFile(fileName, room, messages, error)) {
		fuzz::check(!room.roomConstructions.empty() && readMessages(messages));
		for (const HyrVarnakRoomConstruction & rc : room.roomConstructions)
			fuzz::check(std::isfinite(rc.orientation) && std::isfinite(rc.inclination) && std::isfinite(rc.opaqueArea)
						&& std::isfinite(rc.windowArea));
		for (const auto & type : room.constructionTypes) {
			for (double d : type.second.thicknesses)
				fuzz::check(std::isfinite(d));
		}
		for (const auto & material : room.materials) {
			const HyrVarnakMaterial & m = material.second;
			fuzz::check(material.first == m.id && std::isfinite(m.lambda) && std::isfinite(m.rho) && std::isfinite(m.cT)
						&& std::isfinite(m.mu) && m.w80 >= 0 && std::isfinite(m.w80) && m.wsat >= 0 && std::isfinite(m.wsat));
		}
	}
	else
		fuzz::check(!error.isEmpty() && messages.isEmpty());
	return 0;
}
