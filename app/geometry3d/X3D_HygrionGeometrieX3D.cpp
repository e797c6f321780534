// The X3D writer of X3D_HygrionGeometrie.
#include "X3D_HygrionGeometrie.h"

#include <locale>
#include <set>
#include <sstream>

#include <QCoreApplication>

#include <KOR_MessageHandler.h>

namespace {

/*! Number in the general format with six significant digits ("0.501961", "1e-05",
	"1.23457e+06"), independent of the program's locale.
*/
std::string num(double value) {
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << value;
	return out.str();
}

bool isAsciiLetter(char c) {
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
	return c >= '0' && c <= '9';
}

bool isIdChar(char c) {
	return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '-' || c == '.';
}

/*! The name as an X3D identifier: unchanged when it is one already, otherwise every other
	character (a UTF-8 sequence counts as one) replaced by '_' and '_' put in front of a name
	that would start with a digit, '-' or '.'.
*/
std::string x3dIdentifier(const std::string & name) {
	std::string id;
	for (std::size_t i = 0; i < name.size(); ++i) {
		const unsigned char c = static_cast<unsigned char>(name[i]);
		if ((c & 0xC0) == 0x80)
			continue; // continuation byte of a character already replaced
		id += isIdChar(name[i]) ? name[i] : '_';
	}
	if (id.empty() || isAsciiDigit(id[0]) || id[0] == '-' || id[0] == '.')
		id.insert(id.begin(), '_');
	return id;
}

/*! Identifiers of the names of one document: distinct names get distinct identifiers. */
class IdentifierTable {
public:
	/*! The identifier of 'name' in the given table, created on first use: taken identifiers
		(by any name of either table) get "_2", "_3", ...
	*/
	const std::string & id(std::map<std::string, std::string> & table, const std::string & name) {
		auto it = table.find(name);
		if (it != table.end())
			return it->second;
		const std::string base = x3dIdentifier(name);
		std::string candidate = base;
		for (unsigned int n = 2; m_used.count(candidate) != 0; ++n)
			candidate = base + "_" + std::to_string(n);
		m_used.insert(candidate);
		return table.emplace(name, candidate).first->second;
	}

	std::map<std::string, std::string>	m_materials;
	std::map<std::string, std::string>	m_interfaces;

private:
	std::set<std::string>				m_used;
};

const char * const AXES[3][3] = {
	{ "<!-- X-Axis -->", "<Transform translation='0.05 0 0' rotation='0 0 1 1.571'>", "      <Material diffuseColor='1 0 0' />" },
	{ "<!-- Y-Axis -->", "<Transform translation='0 0.05 0'>", "      <Material diffuseColor='0 1 0' />" },
	{ "<!-- Z-Axis -->", "<Transform translation='0 0 0.05' rotation='1 0 0 4.712'>", "      <Material diffuseColor='0 0 1' />" }
};

} // namespace


void X3D_HygrionGeometrie::createX3DString() {
	const char * const FUNC_ID = "[X3D_HygrionGeometrie::createX3DString]";
	KOR::KOR_Message((QCoreApplication::translate("X3D_HygrionGeometrie", "Composing X3D xml data") + "\n").toStdString(),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);

	// Materials take their identifiers first, in the order of the voxels, so that every call
	// gives the same identifiers to the same geometry (a second document refers to the
	// materials of the first with USE).
	IdentifierTable ids;
	for (const Voxel & v : m_materialVoxels)
		ids.id(ids.m_materials, v.m_name);

	std::ostringstream x;
	x << "<?xml version='1.0' encoding='UTF-8'?>\n"
		 "<!DOCTYPE X3D PUBLIC \"ISO//Web3D//DTD X3D 3.3//EN\" \"http://www.web3d.org/specifications/x3d-3.3.dtd\">\n"
		 "<!-- ReadMe\n"
		 "\xC3\x84nderung der Materialfarbe ist mit diffuseColor m\xC3\xB6glich.\n"
		 "Dabei wird der Rot Gr\xC3\xBCn Blauwert im Bereich [0..1] angegeben.\n"
		 "Durchsuchen nach DEF='...' ermittelt schnell alle Materialien.\n"
		 "Die Transparenz kann ebenso mit transparency umgestellt werden [0..1].\n"
		 "0 entspricht komplett opak; 1 entspricht komplett transparent.\n"
		 "-->\n"
		 "<X3D profile='Interchange'>\n"
		 "<Scene>\n"
		 "<!-- Coordinate system begin-->\n";
	for (const auto & axis : AXES) {
		x << axis[0] << "\n" << axis[1] << "\n"
		  << "  <Shape>\n"
			 "    <Appearance>\n"
		  << axis[2] << "\n"
		  << "    </Appearance>\n"
			 "    <Cylinder radius='0.01' height='0.1' />\n"
			 "  </Shape>\n"
			 "</Transform>\n";
	}
	x << "<!-- Coordinate system end-->\n"
		 "\n"
		 "<!-- Voxel Section -->\n";

	for (const Voxel & v : m_materialVoxels) {
		x << "<Transform translation='" << num(v.m_position[0] + v.m_size[0] / 2) << " "
		  << num(v.m_position[1] + v.m_size[1] / 2) << " " << num(v.m_position[2] + v.m_size[2] / 2) << "'>\n"
		  << "  <Shape>\n"
			 "    <Appearance>\n";
		const std::string & id = ids.id(ids.m_materials, v.m_name);
		int & defined = m_materialDefs[v.m_name];
		if (defined == 0) {
			x << "      <Material DEF='" << id << "' " << "diffuseColor='" << num(v.m_color.m_red / 255.0) << " "
			  << num(v.m_color.m_green / 255.0) << " " << num(v.m_color.m_blue / 255.0)
			  << "' transparency='" << num(0.7) << "'/>\n";
			++defined;
		}
		else {
			x << "      <Material USE='" << id << "'/>\n";
		}
		x << "    </Appearance>\n"
		  << "    <Box size='" << num(v.m_size[0]) << " " << num(v.m_size[1]) << " " << num(v.m_size[2]) << "'/>\n"
		  << "  </Shape>\n"
			 "</Transform>\n";
	}

	x << "<!-- Interfaces -->\n";
	std::set<std::string> definedInterfaces;
	for (const Face & f : m_interfaceFaces) {
		const double w = f.m_size[0];
		const double h = f.m_size[1];
		x << "<Transform translation='" << num(f.m_position[0] + f.m_offset[0]) << " "
		  << num(f.m_position[1] + f.m_offset[1]) << " " << num(f.m_position[2] + f.m_offset[2])
		  << "' rotation='" << num(f.m_rotationAxis[0]) << " " << num(f.m_rotationAxis[1]) << " "
		  << num(f.m_rotationAxis[2]) << " " << num(f.m_rotationAngle) << "'>\n"
		  // the X3D rectangle is centred: move its corner to the outer transform's origin
		  << "<Transform translation='" << num(w / 2) << " " << num(h / 2) << " " << 0 << "'>\n"
		  << "  <Shape>\n"
			 "    <Appearance>\n";
		// an interface named like a material gets an identifier of its own
		const std::string & id = ids.id(ids.m_interfaces, f.m_name);
		if (definedInterfaces.insert(f.m_name).second)
			x << "      <Material DEF='" << id << "' " << "diffuseColor='" << 0 << " " << 1 << " " << 0
			  << "' transparency='" << 0 << "'/>\n";
		else
			x << "      <Material USE='" << id << "'/>\n";
		x << "    </Appearance>\n"
		  << "    <Rectangle2D size='" << num(w) << " " << num(h) << "'/>\n"
		  << "  </Shape>\n"
			 "</Transform>\n"
			 "</Transform>\n";
	}
	x << "</Scene>\n"
		 "</X3D>\n";
	m_x3dString += x.str();
}
