#ifndef ModelTestHelpersH
#define ModelTestHelpersH

#include <string>
#include <vector>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

/*! Helpers of the model tests: a message handler that also records the indentation of every
	message, minimal project files and material files.
*/
namespace test {

/*! Records every message with its indentation level while it is the active handler. */
class IndentCapture : public KOR::MessageHandler {
public:
	struct Entry {
		std::string		text;
		KOR::msg_type_t	type;
		std::string		functionId;
		int				level;
		int				indentation;
	};

	IndentCapture() { KOR::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~IndentCapture() override { KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }

	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) override {
		m_entries.push_back(Entry{text, type, functionId == nullptr ? std::string() : std::string(functionId), level,
								  m_indentationLevel.load()});
	}

	/*! The texts of the messages with this function id, in order. */
	std::vector<std::string> texts(const std::string & functionId) const {
		std::vector<std::string> result;
		for (const Entry & e : m_entries)
			if (e.functionId == functionId)
				result.push_back(e.text);
		return result;
	}

	/*! The texts of all messages, in order. */
	std::vector<std::string> texts() const {
		std::vector<std::string> result;
		for (const Entry & e : m_entries)
			result.push_back(e.text);
		return result;
	}

	/*! The first message with this text; a test failure and an empty entry when there is none. */
	Entry find(const std::string & text) const {
		for (const Entry & e : m_entries)
			if (e.text == text)
				return e;
		ADD_FAILURE() << "no message '" << text << "'";
		return Entry{std::string(), KOR::MSG_PROGRESS, std::string(), 0, -1};
	}

	std::vector<Entry> m_entries;
};


/*! A project file text with the balance-equation module and, inside "Init", the given extra
	XML (simulation parameters follow the module element).
*/
inline std::string projectText(const std::string & beModule, const std::string & extraSimulationParameters = "",
							   const std::string & extraSections = "")
{
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		   "<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<Init>\n"
		   "\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>" + beModule + "</BalanceEquationModule>\n"
		   + extraSimulationParameters +
		   "\t\t</SimulationParameter>\n"
		   "\t</Init>\n"
		   + extraSections +
		   "</HygrionProject>\n";
}

/*! What a test material holds. */
struct MaterialData {
	std::string		flags;				///< text of the FLAGS line; empty: no line
	bool			thermal = true;		///< LAMBDA
	bool			vapour = true;		///< MEW
	int				liquid = 1;			///< 0 none, 1 lgKl and KLEFF, 2 only lgDl
	bool			storage = true;		///< moisture storage functions
};

/*! A material file (isotropic, storage base parameters, KG) with the data chosen; by default with
	thermal, vapour, liquid (lgKl) data and the moisture storage functions, so that it serves every
	balance equation.
*/
inline std::string materialText(const std::string & name, const MaterialData & d) {
	std::string text = "H6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME                     = en: " + name + "\n";
	if (!d.flags.empty())
		text += "  FLAGS                    = " + d.flags + "\n";
	text += "\n[STORAGE_BASE_PARAMETERS]\n"
			"  RHO                      = 1800 kg/m3\n"
			"  CE                       = 850 J/kgK\n"
			"  THETA_POR                = 0.3 m3/m3\n"
			"  THETA_EFF                = 0.28 m3/m3\n"
			"  THETA_80                 = 0.005 m3/m3\n"
			"\n[TRANSPORT_BASE_PARAMETERS]\n";
	if (d.thermal)
		text += "  LAMBDA                   = 0.6 W/mK\n";
	if (d.vapour)
		text += "  MEW                      = 10 -\n";
	if (d.liquid == 1)
		text += "  KLEFF                    = 1e-08 s\n";
	text += "  KG                       = 1e-12 s\n";
	if (d.storage)
		text += "\n[MOISTURE_STORAGE]\n"
				"  FUNCTION =              Theta_l(pC)_de\n"
				"      0                2                4                6                8                10               12\n"
				"      0.28             0.25             0.15             0.03             0.005            0.001            0\n"
				"  FUNCTION =              pC(Theta_l)_de\n"
				"      0                0.001            0.005            0.03             0.15             0.25             0.28\n"
				"      12               10               8                6                4                2                0\n";
	if (d.liquid == 1)
		text += "\n[MOISTURE_TRANSPORT]\n"
				"  FUNCTION =              lgKl(Theta_l)\n"
				"      0                0.1              0.2              0.28\n"
				"      -20              -14              -10              -8\n";
	else if (d.liquid == 2)
		text += "\n[MOISTURE_TRANSPORT]\n"
				"  FUNCTION =              lgDl(Theta_l)\n"
				"      0                0.1              0.2              0.28\n"
				"      -12              -10              -9               -8\n";
	return text;
}


/*! The brick: a material of the default data. */
inline std::string brickMaterialText() {
	return materialText("Brick", MaterialData());
}


/*! The sections of a project of two 0.1 m columns of the material "Brick" read from the given
	file path (no interfaces, no outputs).
*/
inline std::string wallSections(const std::string & materialFile) {
	return "\t<Materials>\n"
		   "\t\t<MaterialReference name=\"Brick\">" + materialFile + "</MaterialReference>\n"
		   "\t</Materials>\n"
		   "\t<Discretization>\n"
		   "\t\t<XSteps unit=\"m\">0.1 0.1</XSteps>\n"
		   "\t</Discretization>\n"
		   "\t<Assignments>\n"
		   "\t\t<Assignment type=\"Material\" location=\"Element\">\n"
		   "\t\t\t<Reference>Brick</Reference>\n"
		   "\t\t\t<Range>0 0 1 0</Range>\n"
		   "\t\t</Assignment>\n"
		   "\t</Assignments>\n";
}

} // namespace test

#endif // ModelTestHelpersH
