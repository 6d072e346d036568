#include "app/Driver.h"
#include "app/Launch.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace gamehall;
    return launch(argc, argv, [](const Options& options) {
        Driver driver(options);
        driver.serve(std::cin, std::cout);
        return !driver.application().hasFailed();
    });
}
