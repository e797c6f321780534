#ifndef HyrVeskProjectImportH
#define HyrVeskProjectImportH

#include <QString>

#include "HyrImportRecords.h"

#include "HyrForeignImportSupport.h"

class QXmlStreamReader;
class HyrMaterialDatabaseIndex;
class HyrWizardSeed;
struct HyrVeskLayer;
struct HyrVeskProjectData;

/*! Reading of VESK building-component projects ("v2p" files, root "VeskProject" version "2.0" or
	the older "PelixProject" version "1.0") and the wizard seed made of their layer stack.
	Everything of the file but the project information and the construction layers is skipped.
*/
namespace HyrVeskProjectImport {

/*! Reads the file into 'data' (layers are appended) and appends a warning for each material
	number that cannot be read, then "Read VESK project '%1' with %2 layers.". False with the reason in 'errorText' (the file, its root and version, the XML, a
	layer's thickness or material id, or no layer at all); 'data' may then hold a part.
*/
bool readProject(const QString & fileName, HyrVeskProjectData & data, HyrImportMessages & messages,
				 QString & errorText);

/*! The element readers: each starts on the start tag of its element and ends on its end tag,
	reads its direct children and skips the unknown ones. False when the stream reader has an
	error; a bad layer thickness or material id is raised on the reader as its error. A material
	number that cannot be read is named by 'numbers' and leaves its 0.
*/
bool readProjectInformation(QXmlStreamReader & xml, HyrVeskProjectData & data);
bool readInputData(QXmlStreamReader & xml, HyrVeskProjectData & data, HyrForeignImportSupport::NumberReader & numbers);
bool readConstruction(QXmlStreamReader & xml, HyrVeskProjectData & data, HyrForeignImportSupport::NumberReader & numbers);
bool readLayer(QXmlStreamReader & xml, HyrVeskLayer & layer, HyrForeignImportSupport::NumberReader & numbers);
bool readMaterial(QXmlStreamReader & xml, HyrImportSourceMaterial & material,
				  HyrForeignImportSupport::NumberReader & numbers);

/*! Reads the file and fills the seed with a hygrothermal wall without location data: the
	layers in file order, each material mapped by its id through 'index'; a material whose name
	an earlier one of another id has already taken is named "<name> [<id>]", since the layers
	refer to their materials by name. The seed is untouched
	when the file cannot be read; it keeps what was filled before a material that cannot be
	mapped ("Material mapping failed for source material '%1'.").
*/
bool prepareWizardSeed(HyrMaterialDatabaseIndex & index, const QString & fileName, HyrWizardSeed & seed,
					   HyrImportMessages & messages, QString & errorText);

} // namespace HyrVeskProjectImport

#endif // HyrVeskProjectImportH
