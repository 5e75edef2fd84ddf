versionInfo: object
  version = "1.0"
;
