// HygrionDiscretiser: discretises the construction grid of a project file.

#include "CMD_Discretiser.h"

int main(int argc, char * argv[]) {
	CMD::Discretiser discretiser;
	return discretiser.run(argc, argv);
}
