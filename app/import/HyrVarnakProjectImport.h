#ifndef HyrVarnakProjectImportH
#define HyrVarnakProjectImportH

#include <QString>

#include "HyrForeignImportSupport.h"
#include "HyrImportRecords.h"

class QXmlStreamReader;
class HyrMaterialDatabaseIndex;
class HyrWizardSeed;
struct HyrVarnakConstructionType;
struct HyrVarnakMaterial;
struct HyrVarnakProjectData;
struct HyrVarnakRoomConstruction;

/*! Reading of Varnak room-model projects (root "RoomModelProject") and the wizard seed made of
	one of their room constructions. The reader takes the project information, the room
	constructions and the embedded database of construction types and materials; everything
	else in the file is skipped. Missing or unparsable values are no errors: they read as their
	defaults, and each one that cannot be read is named in a warning.
*/
namespace HyrVarnakProjectImport {

/*! Empties 'data', reads the file into it and appends a warning for each number or id that
	cannot be read (the value keeps its default), then "Read Varnak project '%1' with %2 room
	constructions, %3 construction types and %4 materials.". False with the reason in
	'errorText' when the file cannot be opened ('data' then unchanged), its root is no
	"RoomModelProject", the XML is not well-formed, or it has no room construction; 'data' may
	then hold a part.
*/
bool readProjectFile(const QString & fileName, HyrVarnakProjectData & data, HyrImportMessages & messages,
					 QString & errorText);

/*! The text of a multi-language value "de:Ziegel|en:Brick": the English part (also when empty),
	else the first non-empty text of another part, else the whole value trimmed.
*/
QString englishText(const QString & value);

/*! The element readers: each starts on the start tag of its element and ends on its end tag,
	reads its direct children and skips the unknown ones. False when the stream reader has an
	error. Numbers and ids go through 'numbers', which names those that cannot be read.
*/
using HyrForeignImportSupport::NumberReader;
bool readRoom(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers);
bool readProjectInformation(QXmlStreamReader & xml, HyrVarnakProjectData & data);
bool readSimulationParameters(QXmlStreamReader & xml, HyrVarnakProjectData & data);
bool readGeometry(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers);
bool readRoomConstruction(QXmlStreamReader & xml, HyrVarnakRoomConstruction & construction, NumberReader & numbers);
bool readEmbeddedDataBase(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers);
bool readMaterials(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers);
bool readMaterial(QXmlStreamReader & xml, HyrVarnakMaterial & material, NumberReader & numbers);
bool readConstructionTypes(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers);
bool readConstructionType(QXmlStreamReader & xml, HyrVarnakConstructionType & constructionType,
						  NumberReader & numbers);

/*! Fills the seed with the room construction 'constructionIndex' of 'data' as a hygrothermal
	one-dimensional construction without location data: a floor or ceiling when its
	inclination is near horizontal, else a wall; its type's layers in order, each material
	mapped by its id through 'index'. A material whose name an earlier one of another id has
	already taken is named "<name> [<id>]", since the layers refer to their materials by name.
	False with the reason in 'errorText': no valid construction index, an unknown construction
	type or an invalid layer stack (the seed then untouched), an unknown material id or a
	material that cannot be mapped (the seed then partly filled).
*/
bool prepareWizardSeed(HyrMaterialDatabaseIndex & index, const HyrVarnakProjectData & data, int constructionIndex,
					   HyrWizardSeed & seed, HyrImportMessages & messages, QString & errorText);

/*! The plain description text of the seed: the project name (when there is one), the origin
	line, the line with orientation, inclination and areas, and the project description after an
	empty line (when there is one).
*/
QString seedDescription(const HyrVarnakProjectData & data, const HyrVarnakRoomConstruction & construction,
						const QString & constructionTypeName);

/*! True when a construction of this inclination (degrees) is nearer to horizontal than to
	vertical: the inclination folded into 0 to 90 degrees is below 45.
*/
bool isNearHorizontal(double inclination);

} // namespace HyrVarnakProjectImport

#endif // HyrVarnakProjectImportH
