# The settings of the build.
