"""The game's pictures, a module for each screen or group. The build imports every module that it finds here."""
