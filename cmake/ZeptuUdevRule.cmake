# The udev rule 70-zeptu.rules (packaging/udev): where it is installed, and that path for the
# programs (zeptu/UdevRule.h, ZEPTU_UDEV_RULE_FILE), whose hint about a refused open names it.
#
# Installed where udev reads rules: the udevdir of udev.pc (Debian 12: /lib/udev, from the
# package udev), an absolute path, so also with another prefix. A relative value is taken
# below the install prefix (e.g. lib/udev/rules.d for an unprivileged install).
# Sets ZEPTU_UDEV_RULES_INSTALL_DIR (cache) and ZEPTU_UDEV_RULES_PATH (the directory on an
# installed system); both are empty where there is no udev (anything but Linux).
set(ZEPTU_UDEV_RULES_PATH "")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    pkg_get_variable(ZEPTU_UDEV_DIR udev udevdir)
    if(ZEPTU_UDEV_DIR)
        set(zeptu_udev_rules_default "${ZEPTU_UDEV_DIR}/rules.d")
    else()
        set(zeptu_udev_rules_default "lib/udev/rules.d")
        message(STATUS "udev.pc not found (Debian package udev): the udev rule goes to "
                       "<prefix>/${zeptu_udev_rules_default}")
    endif()
    set(ZEPTU_UDEV_RULES_INSTALL_DIR "${zeptu_udev_rules_default}" CACHE STRING
        "Where the udev rule 70-zeptu.rules is installed: absolute, or relative to the prefix")
    if(IS_ABSOLUTE "${ZEPTU_UDEV_RULES_INSTALL_DIR}")
        set(ZEPTU_UDEV_RULES_PATH "${ZEPTU_UDEV_RULES_INSTALL_DIR}")
    else()
        set(ZEPTU_UDEV_RULES_PATH "${CMAKE_INSTALL_PREFIX}/${ZEPTU_UDEV_RULES_INSTALL_DIR}")
    endif()
    set(ZEPTU_UDEV_RULE_FILE "${ZEPTU_UDEV_RULES_PATH}/70-zeptu.rules")
else()
    set(ZEPTU_UDEV_RULE_FILE "")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/UdevRule.h.in
               ${CMAKE_BINARY_DIR}/generated/zeptu/UdevRule.h @ONLY)
