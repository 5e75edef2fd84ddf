v0001Verb: deepverb
  verb = 'w0001'
  action(a, b) = {}
v0002Verb: deepverb
  verb = 'w0002'
  action(a, b) = {}
v0003Verb: deepverb
  verb = 'w0003'
  action(a, b) = {}
v0004Verb: deepverb
  verb = 'w0004'
  action(a, b) = {}
v0005Verb: deepverb
  verb = 'w0005'
  action(a, b) = {}
v0006Verb: deepverb
  verb = 'w0006'
  action(a, b) = {}
v0007Verb: deepverb
  verb = 'w0007'
  action(a, b) = {}
v0008Verb: deepverb
  verb = 'w0008'
  action(a, b) = {}
v0009Verb: deepverb
  verb = 'w0009'
  action(a, b) = {}
v0010Verb: deepverb
  verb = 'w0010'
  action(a, b) = {}
v0011Verb: deepverb
  verb = 'w0011'
  action(a, b) = {}
v0012Verb: deepverb
  verb = 'w0012'
  action(a, b) = {}
v0013Verb: deepverb
  verb = 'w0013'
  action(a, b) = {}
v0014Verb: deepverb
  verb = 'w0014'
  action(a, b) = {}
v0015Verb: deepverb
  verb = 'w0015'
  action(a, b) = {}
v0016Verb: deepverb
  verb = 'w0016'
  action(a, b) = {}
v0017Verb: deepverb
  verb = 'w0017'
  action(a, b) = {}
v0018Verb: deepverb
  verb = 'w0018'
  action(a, b) = {}
v0019Verb: deepverb
  verb = 'w0019'
  action(a, b) = {}
v0020Verb: deepverb
  verb = 'w0020'
  action(a, b) = {}
v0021Verb: deepverb
  verb = 'w0021'
  action(a, b) = {}
v0022Verb: deepverb
  verb = 'w0022'
  action(a, b) = {}
v0023Verb: deepverb
  verb = 'w0023'
  action(a, b) = {}
v0024Verb: deepverb
  verb = 'w0024'
  action(a, b) = {}
v0025Verb: deepverb
  verb = 'w0025'
  action(a, b) = {}
v0026Verb: deepverb
  verb = 'w0026'
  action(a, b) = {}
v0027Verb: deepverb
  verb = 'w0027'
  action(a, b) = {}
v0028Verb: deepverb
  verb = 'w0028'
  action(a, b) = {}
v0029Verb: deepverb
  verb = 'w0029'
  action(a, b) = {}
v0030Verb: deepverb
  verb = 'w0030'
  action(a, b) = {}
v0031Verb: deepverb
  verb = 'w0031'
  action(a, b) = {}
v0032Verb: deepverb
  verb = 'w0032'
  action(a, b) = {}
v0033Verb: deepverb
  verb = 'w0033'
  action(a, b) = {}
v0034Verb: deepverb
  verb = 'w0034'
  action(a, b) = {}
v0035Verb: deepverb
  verb = 'w0035'
  action(a, b) = {}
v0036Verb: deepverb
  verb = 'w0036'
  action(a, b) = {}
v0037Verb: deepverb
  verb = 'w0037'
  action(a, b) = {}
v0038Verb: deepverb
  verb = 'w0038'
  action(a, b) = {}
v0039Verb: deepverb
  verb = 'w0039'
  action(a, b) = {}
v0040Verb: deepverb
  verb = 'w0040'
  action(a, b) = {}
v0041Verb: deepverb
  verb = 'w0041'
  action(a, b) = {}
v0042Verb: deepverb
  verb = 'w0042'
  action(a, b) = {}
v0043Verb: deepverb
  verb = 'w0043'
  action(a, b) = {}
v0044Verb: deepverb
  verb = 'w0044'
  action(a, b) = {}
v0045Verb: deepverb
  verb = 'w0045'
  action(a, b) = {}
v0046Verb: deepverb
  verb = 'w0046'
  action(a, b) = {}
v0047Verb: deepverb
  verb = 'w0047'
  action(a, b) = {}
v0048Verb: deepverb
  verb = 'w0048'
  action(a, b) = {}
v0049Verb: deepverb
  verb = 'w0049'
  action(a, b) = {}
v0050Verb: deepverb
  verb = 'w0050'
  action(a, b) = {}
v0051Verb: deepverb
  verb = 'w0051'
  action(a, b) = {}
v0052Verb: deepverb
  verb = 'w0052'
  action(a, b) = {}
v0053Verb: deepverb
  verb = 'w0053'
  action(a, b) = {}
v0054Verb: deepverb
  verb = 'w0054'
  action(a, b) = {}
v0055Verb: deepverb
  verb = 'w0055'
  action(a, b) = {}
v0056Verb: deepverb
  verb = 'w0056'
  action(a, b) = {}
v0057Verb: deepverb
  verb = 'w0057'
  action(a, b) = {}
v0058Verb: deepverb
  verb = 'w0058'
  action(a, b) = {}
v0059Verb: deepverb
  verb = 'w0059'
  action(a, b) = {}
v0060Verb: deepverb
  verb = 'w0060'
  action(a, b) = {}
v0061Verb: deepverb
  verb = 'w0061'
  action(a, b) = {}
v0062Verb: deepverb
  verb = 'w0062'
  action(a, b) = {}
v0063Verb: deepverb
  verb = 'w0063'
  action(a, b) = {}
v0064Verb: deepverb
  verb = 'w0064'
  action(a, b) = {}
v0065Verb: deepverb
  verb = 'w0065'
  action(a, b) = {}
v0066Verb: deepverb
  verb = 'w0066'
  action(a, b) = {}
v0067Verb: deepverb
  verb = 'w0067'
  action(a, b) = {}
v0068Verb: deepverb
  verb = 'w0068'
  action(a, b) = {}
v0069Verb: deepverb
  verb = 'w0069'
  action(a, b) = {}
v0070Verb: deepverb
  verb = 'w0070'
  action(a, b) = {}
v0071Verb: deepverb
  verb = 'w0071'
  action(a, b) = {}
v0072Verb: deepverb
  verb = 'w0072'
  action(a, b) = {}
v0073Verb: deepverb
  verb = 'w0073'
  action(a, b) = {}
v0074Verb: deepverb
  verb = 'w0074'
  action(a, b) = {}
v0075Verb: deepverb
  verb = 'w0075'
  action(a, b) = {}
v0076Verb: deepverb
  verb = 'w0076'
  action(a, b) = {}
v0077Verb: deepverb
  verb = 'w0077'
  action(a, b) = {}
v0078Verb: deepverb
  verb = 'w0078'
  action(a, b) = {}
v0079Verb: deepverb
  verb = 'w0079'
  action(a, b) = {}
v0080Verb: deepverb
  verb = 'w0080'
  action(a, b) = {}
v0081Verb: deepverb
  verb = 'w0081'
  action(a, b) = {}
v0082Verb: deepverb
  verb = 'w0082'
  action(a, b) = {}
v0083Verb: deepverb
  verb = 'w0083'
  action(a, b) = {}
v0084Verb: deepverb
  verb = 'w0084'
  action(a, b) = {}
v0085Verb: deepverb
  verb = 'w0085'
  action(a, b) = {}
v0086Verb: deepverb
  verb = 'w0086'
  action(a, b) = {}
v0087Verb: deepverb
  verb = 'w0087'
  action(a, b) = {}
v0088Verb: deepverb
  verb = 'w0088'
  action(a, b) = {}
v0089Verb: deepverb
  verb = 'w0089'
  action(a, b) = {}
v0090Verb: deepverb
  verb = 'w0090'
  action(a, b) = {}
v0091Verb: deepverb
  verb = 'w0091'
  action(a, b) = {}
v0092Verb: deepverb
  verb = 'w0092'
  action(a, b) = {}
v0093Verb: deepverb
  verb = 'w0093'
  action(a, b) = {}
v0094Verb: deepverb
  verb = 'w0094'
  action(a, b) = {}
v0095Verb: deepverb
  verb = 'w0095'
  action(a, b) = {}
v0096Verb: deepverb
  verb = 'w0096'
  action(a, b) = {}
v0097Verb: deepverb
  verb = 'w0097'
  action(a, b) = {}
v0098Verb: deepverb
  verb = 'w0098'
  action(a, b) = {}
v0099Verb: deepverb
  verb = 'w0099'
  action(a, b) = {}
v0100Verb: deepverb
  verb = 'w0100'
  action(a, b) = {}
v0101Verb: deepverb
  verb = 'w0101'
  action(a, b) = {}
v0102Verb: deepverb
  verb = 'w0102'
  action(a, b) = {}
v0103Verb: deepverb
  verb = 'w0103'
  action(a, b) = {}
v0104Verb: deepverb
  verb = 'w0104'
  action(a, b) = {}
v0105Verb: deepverb
  verb = 'w0105'
  action(a, b) = {}
v0106Verb: deepverb
  verb = 'w0106'
  action(a, b) = {}
v0107Verb: deepverb
  verb = 'w0107'
  action(a, b) = {}
v0108Verb: deepverb
  verb = 'w0108'
  action(a, b) = {}
v0109Verb: deepverb
  verb = 'w0109'
  action(a, b) = {}
v0110Verb: deepverb
  verb = 'w0110'
  action(a, b) = {}
v0111Verb: deepverb
  verb = 'w0111'
  action(a, b) = {}
v0112Verb: deepverb
  verb = 'w0112'
  action(a, b) = {}
v0113Verb: deepverb
  verb = 'w0113'
  action(a, b) = {}
v0114Verb: deepverb
  verb = 'w0114'
  action(a, b) = {}
v0115Verb: deepverb
  verb = 'w0115'
  action(a, b) = {}
v0116Verb: deepverb
  verb = 'w0116'
  action(a, b) = {}
v0117Verb: deepverb
  verb = 'w0117'
  action(a, b) = {}
v0118Verb: deepverb
  verb = 'w0118'
  action(a, b) = {}
v0119Verb: deepverb
  verb = 'w0119'
  action(a, b) = {}
v0120Verb: deepverb
  verb = 'w0120'
  action(a, b) = {}
v0121Verb: deepverb
  verb = 'w0121'
  action(a, b) = {}
v0122Verb: deepverb
  verb = 'w0122'
  action(a, b) = {}
v0123Verb: deepverb
  verb = 'w0123'
  action(a, b) = {}
v0124Verb: deepverb
  verb = 'w0124'
  action(a, b) = {}
v0125Verb: deepverb
  verb = 'w0125'
  action(a, b) = {}
v0126Verb: deepverb
  verb = 'w0126'
  action(a, b) = {}
v0127Verb: deepverb
  verb = 'w0127'
  action(a, b) = {}
v0128Verb: deepverb
  verb = 'w0128'
  action(a, b) = {}
v0129Verb: deepverb
  verb = 'w0129'
  action(a, b) = {}
v0130Verb: deepverb
  verb = 'w0130'
  action(a, b) = {}
v0131Verb: deepverb
  verb = 'w0131'
  action(a, b) = {}
v0132Verb: deepverb
  verb = 'w0132'
  action(a, b) = {}
v0133Verb: deepverb
  verb = 'w0133'
  action(a, b) = {}
v0134Verb: deepverb
  verb = 'w0134'
  action(a, b) = {}
v0135Verb: deepverb
  verb = 'w0135'
  action(a, b) = {}
v0136Verb: deepverb
  verb = 'w0136'
  action(a, b) = {}
v0137Verb: deepverb
  verb = 'w0137'
  action(a, b) = {}
v0138Verb: deepverb
  verb = 'w0138'
  action(a, b) = {}
v0139Verb: deepverb
  verb = 'w0139'
  action(a, b) = {}
v0140Verb: deepverb
  verb = 'w0140'
  action(a, b) = {}
v0141Verb: deepverb
  verb = 'w0141'
  action(a, b) = {}
v0142Verb: deepverb
  verb = 'w0142'
  action(a, b) = {}
v0143Verb: deepverb
  verb = 'w0143'
  action(a, b) = {}
v0144Verb: deepverb
  verb = 'w0144'
  action(a, b) = {}
v0145Verb: deepverb
  verb = 'w0145'
  action(a, b) = {}
v0146Verb: deepverb
  verb = 'w0146'
  action(a, b) = {}
v0147Verb: deepverb
  verb = 'w0147'
  action(a, b) = {}
v0148Verb: deepverb
  verb = 'w0148'
  action(a, b) = {}
v0149Verb: deepverb
  verb = 'w0149'
  action(a, b) = {}
v0150Verb: deepverb
  verb = 'w0150'
  action(a, b) = {}
v0151Verb: deepverb
  verb = 'w0151'
  action(a, b) = {}
v0152Verb: deepverb
  verb = 'w0152'
  action(a, b) = {}
v0153Verb: deepverb
  verb = 'w0153'
  action(a, b) = {}
v0154Verb: deepverb
  verb = 'w0154'
  action(a, b) = {}
v0155Verb: deepverb
  verb = 'w0155'
  action(a, b) = {}
v0156Verb: deepverb
  verb = 'w0156'
  action(a, b) = {}
v0157Verb: deepverb
  verb = 'w0157'
  action(a, b) = {}
v0158Verb: deepverb
  verb = 'w0158'
  action(a, b) = {}
v0159Verb: deepverb
  verb = 'w0159'
  action(a, b) = {}
v0160Verb: deepverb
  verb = 'w0160'
  action(a, b) = {}
v0161Verb: deepverb
  verb = 'w0161'
  action(a, b) = {}
v0162Verb: deepverb
  verb = 'w0162'
  action(a, b) = {}
v0163Verb: deepverb
  verb = 'w0163'
  action(a, b) = {}
v0164Verb: deepverb
  verb = 'w0164'
  action(a, b) = {}
v0165Verb: deepverb
  verb = 'w0165'
  action(a, b) = {}
v0166Verb: deepverb
  verb = 'w0166'
  action(a, b) = {}
v0167Verb: deepverb
  verb = 'w0167'
  action(a, b) = {}
v0168Verb: deepverb
  verb = 'w0168'
  action(a, b) = {}
v0169Verb: deepverb
  verb = 'w0169'
  action(a, b) = {}
v0170Verb: deepverb
  verb = 'w0170'
  action(a, b) = {}
v0171Verb: deepverb
  verb = 'w0171'
  action(a, b) = {}
v0172Verb: deepverb
  verb = 'w0172'
  action(a, b) = {}
v0173Verb: deepverb
  verb = 'w0173'
  action(a, b) = {}
v0174Verb: deepverb
  verb = 'w0174'
  action(a, b) = {}
v0175Verb: deepverb
  verb = 'w0175'
  action(a, b) = {}
v0176Verb: deepverb
  verb = 'w0176'
  action(a, b) = {}
v0177Verb: deepverb
  verb = 'w0177'
  action(a, b) = {}
v0178Verb: deepverb
  verb = 'w0178'
  action(a, b) = {}
v0179Verb: deepverb
  verb = 'w0179'
  action(a, b) = {}
v0180Verb: deepverb
  verb = 'w0180'
  action(a, b) = {}
v0181Verb: deepverb
  verb = 'w0181'
  action(a, b) = {}
v0182Verb: deepverb
  verb = 'w0182'
  action(a, b) = {}
v0183Verb: deepverb
  verb = 'w0183'
  action(a, b) = {}
v0184Verb: deepverb
  verb = 'w0184'
  action(a, b) = {}
v0185Verb: deepverb
  verb = 'w0185'
  action(a, b) = {}
v0186Verb: deepverb
  verb = 'w0186'
  action(a, b) = {}
v0187Verb: deepverb
  verb = 'w0187'
  action(a, b) = {}
v0188Verb: deepverb
  verb = 'w0188'
  action(a, b) = {}
v0189Verb: deepverb
  verb = 'w0189'
  action(a, b) = {}
v0190Verb: deepverb
  verb = 'w0190'
  action(a, b) = {}
v0191Verb: deepverb
  verb = 'w0191'
  action(a, b) = {}
v0192Verb: deepverb
  verb = 'w0192'
  action(a, b) = {}
v0193Verb: deepverb
  verb = 'w0193'
  action(a, b) = {}
v0194Verb: deepverb
  verb = 'w0194'
  action(a, b) = {}
v0195Verb: deepverb
  verb = 'w0195'
  action(a, b) = {}
v0196Verb: deepverb
  verb = 'w0196'
  action(a, b) = {}
v0197Verb: deepverb
  verb = 'w0197'
  action(a, b) = {}
v0198Verb: deepverb
  verb = 'w0198'
  action(a, b) = {}
v0199Verb: deepverb
  verb = 'w0199'
  action(a, b) = {}
v0200Verb: deepverb
  verb = 'w0200'
  action(a, b) = {}
v0201Verb: deepverb
  verb = 'w0201'
  action(a, b) = {}
v0202Verb: deepverb
  verb = 'w0202'
  action(a, b) = {}
v0203Verb: deepverb
  verb = 'w0203'
  action(a, b) = {}
v0204Verb: deepverb
  verb = 'w0204'
  action(a, b) = {}
v0205Verb: deepverb
  verb = 'w0205'
  action(a, b) = {}
v0206Verb: deepverb
  verb = 'w0206'
  action(a, b) = {}
v0207Verb: deepverb
  verb = 'w0207'
  action(a, b) = {}
v0208Verb: deepverb
  verb = 'w0208'
  action(a, b) = {}
v0209Verb: deepverb
  verb = 'w0209'
  action(a, b) = {}
v0210Verb: deepverb
  verb = 'w0210'
  action(a, b) = {}
v0211Verb: deepverb
  verb = 'w0211'
  action(a, b) = {}
v0212Verb: deepverb
  verb = 'w0212'
  action(a, b) = {}
v0213Verb: deepverb
  verb = 'w0213'
  action(a, b) = {}
v0214Verb: deepverb
  verb = 'w0214'
  action(a, b) = {}
v0215Verb: deepverb
  verb = 'w0215'
  action(a, b) = {}
v0216Verb: deepverb
  verb = 'w0216'
  action(a, b) = {}
v0217Verb: deepverb
  verb = 'w0217'
  action(a, b) = {}
v0218Verb: deepverb
  verb = 'w0218'
  action(a, b) = {}
v0219Verb: deepverb
  verb = 'w0219'
  action(a, b) = {}
v0220Verb: deepverb
  verb = 'w0220'
  action(a, b) = {}
v0221Verb: deepverb
  verb = 'w0221'
  action(a, b) = {}
v0222Verb: deepverb
  verb = 'w0222'
  action(a, b) = {}
v0223Verb: deepverb
  verb = 'w0223'
  action(a, b) = {}
v0224Verb: deepverb
  verb = 'w0224'
  action(a, b) = {}
v0225Verb: deepverb
  verb = 'w0225'
  action(a, b) = {}
v0226Verb: deepverb
  verb = 'w0226'
  action(a, b) = {}
v0227Verb: deepverb
  verb = 'w0227'
  action(a, b) = {}
v0228Verb: deepverb
  verb = 'w0228'
  action(a, b) = {}
v0229Verb: deepverb
  verb = 'w0229'
  action(a, b) = {}
v0230Verb: deepverb
  verb = 'w0230'
  action(a, b) = {}
v0231Verb: deepverb
  verb = 'w0231'
  action(a, b) = {}
v0232Verb: deepverb
  verb = 'w0232'
  action(a, b) = {}
v0233Verb: deepverb
  verb = 'w0233'
  action(a, b) = {}
v0234Verb: deepverb
  verb = 'w0234'
  action(a, b) = {}
v0235Verb: deepverb
  verb = 'w0235'
  action(a, b) = {}
v0236Verb: deepverb
  verb = 'w0236'
  action(a, b) = {}
v0237Verb: deepverb
  verb = 'w0237'
  action(a, b) = {}
v0238Verb: deepverb
  verb = 'w0238'
  action(a, b) = {}
v0239Verb: deepverb
  verb = 'w0239'
  action(a, b) = {}
v0240Verb: deepverb
  verb = 'w0240'
  action(a, b) = {}
v0241Verb: deepverb
  verb = 'w0241'
  action(a, b) = {}
v0242Verb: deepverb
  verb = 'w0242'
  action(a, b) = {}
v0243Verb: deepverb
  verb = 'w0243'
  action(a, b) = {}
v0244Verb: deepverb
  verb = 'w0244'
  action(a, b) = {}
v0245Verb: deepverb
  verb = 'w0245'
  action(a, b) = {}
v0246Verb: deepverb
  verb = 'w0246'
  action(a, b) = {}
v0247Verb: deepverb
  verb = 'w0247'
  action(a, b) = {}
v0248Verb: deepverb
  verb = 'w0248'
  action(a, b) = {}
v0249Verb: deepverb
  verb = 'w0249'
  action(a, b) = {}
v0250Verb: deepverb
  verb = 'w0250'
  action(a, b) = {}
v0251Verb: deepverb
  verb = 'w0251'
  action(a, b) = {}
v0252Verb: deepverb
  verb = 'w0252'
  action(a, b) = {}
v0253Verb: deepverb
  verb = 'w0253'
  action(a, b) = {}
v0254Verb: deepverb
  verb = 'w0254'
  action(a, b) = {}
v0255Verb: deepverb
  verb = 'w0255'
  action(a, b) = {}
v0256Verb: deepverb
  verb = 'w0256'
  action(a, b) = {}
v0257Verb: deepverb
  verb = 'w0257'
  action(a, b) = {}
v0258Verb: deepverb
  verb = 'w0258'
  action(a, b) = {}
v0259Verb: deepverb
  verb = 'w0259'
  action(a, b) = {}
v0260Verb: deepverb
  verb = 'w0260'
  action(a, b) = {}
v0261Verb: deepverb
  verb = 'w0261'
  action(a, b) = {}
v0262Verb: deepverb
  verb = 'w0262'
  action(a, b) = {}
v0263Verb: deepverb
  verb = 'w0263'
  action(a, b) = {}
v0264Verb: deepverb
  verb = 'w0264'
  action(a, b) = {}
v0265Verb: deepverb
  verb = 'w0265'
  action(a, b) = {}
v0266Verb: deepverb
  verb = 'w0266'
  action(a, b) = {}
v0267Verb: deepverb
  verb = 'w0267'
  action(a, b) = {}
v0268Verb: deepverb
  verb = 'w0268'
  action(a, b) = {}
v0269Verb: deepverb
  verb = 'w0269'
  action(a, b) = {}
v0270Verb: deepverb
  verb = 'w0270'
  action(a, b) = {}
v0271Verb: deepverb
  verb = 'w0271'
  action(a, b) = {}
v0272Verb: deepverb
  verb = 'w0272'
  action(a, b) = {}
v0273Verb: deepverb
  verb = 'w0273'
  action(a, b) = {}
v0274Verb: deepverb
  verb = 'w0274'
  action(a, b) = {}
v0275Verb: deepverb
  verb = 'w0275'
  action(a, b) = {}
v0276Verb: deepverb
  verb = 'w0276'
  action(a, b) = {}
v0277Verb: deepverb
  verb = 'w0277'
  action(a, b) = {}
v0278Verb: deepverb
  verb = 'w0278'
  action(a, b) = {}
v0279Verb: deepverb
  verb = 'w0279'
  action(a, b) = {}
v0280Verb: deepverb
  verb = 'w0280'
  action(a, b) = {}
v0281Verb: deepverb
  verb = 'w0281'
  action(a, b) = {}
v0282Verb: deepverb
  verb = 'w0282'
  action(a, b) = {}
v0283Verb: deepverb
  verb = 'w0283'
  action(a, b) = {}
v0284Verb: deepverb
  verb = 'w0284'
  action(a, b) = {}
v0285Verb: deepverb
  verb = 'w0285'
  action(a, b) = {}
v0286Verb: deepverb
  verb = 'w0286'
  action(a, b) = {}
v0287Verb: deepverb
  verb = 'w0287'
  action(a, b) = {}
v0288Verb: deepverb
  verb = 'w0288'
  action(a, b) = {}
v0289Verb: deepverb
  verb = 'w0289'
  action(a, b) = {}
v0290Verb: deepverb
  verb = 'w0290'
  action(a, b) = {}
v0291Verb: deepverb
  verb = 'w0291'
  action(a, b) = {}
v0292Verb: deepverb
  verb = 'w0292'
  action(a, b) = {}
v0293Verb: deepverb
  verb = 'w0293'
  action(a, b) = {}
v0294Verb: deepverb
  verb = 'w0294'
  action(a, b) = {}
v0295Verb: deepverb
  verb = 'w0295'
  action(a, b) = {}
v0296Verb: deepverb
  verb = 'w0296'
  action(a, b) = {}
v0297Verb: deepverb
  verb = 'w0297'
  action(a, b) = {}
v0298Verb: deepverb
  verb = 'w0298'
  action(a, b) = {}
v0299Verb: deepverb
  verb = 'w0299'
  action(a, b) = {}
v0300Verb: deepverb
  verb = 'w0300'
  action(a, b) = {}
v0301Verb: deepverb
  verb = 'w0301'
  action(a, b) = {}
v0302Verb: deepverb
  verb = 'w0302'
  action(a, b) = {}
v0303Verb: deepverb
  verb = 'w0303'
  action(a, b) = {}
v0304Verb: deepverb
  verb = 'w0304'
  action(a, b) = {}
v0305Verb: deepverb
  verb = 'w0305'
  action(a, b) = {}
v0306Verb: deepverb
  verb = 'w0306'
  action(a, b) = {}
v0307Verb: deepverb
  verb = 'w0307'
  action(a, b) = {}
v0308Verb: deepverb
  verb = 'w0308'
  action(a, b) = {}
v0309Verb: deepverb
  verb = 'w0309'
  action(a, b) = {}
v0310Verb: deepverb
  verb = 'w0310'
  action(a, b) = {}
v0311Verb: deepverb
  verb = 'w0311'
  action(a, b) = {}
v0312Verb: deepverb
  verb = 'w0312'
  action(a, b) = {}
v0313Verb: deepverb
  verb = 'w0313'
  action(a, b) = {}
v0314Verb: deepverb
  verb = 'w0314'
  action(a, b) = {}
v0315Verb: deepverb
  verb = 'w0315'
  action(a, b) = {}
v0316Verb: deepverb
  verb = 'w0316'
  action(a, b) = {}
v0317Verb: deepverb
  verb = 'w0317'
  action(a, b) = {}
v0318Verb: deepverb
  verb = 'w0318'
  action(a, b) = {}
v0319Verb: deepverb
  verb = 'w0319'
  action(a, b) = {}
v0320Verb: deepverb
  verb = 'w0320'
  action(a, b) = {}
v0321Verb: deepverb
  verb = 'w0321'
  action(a, b) = {}
v0322Verb: deepverb
  verb = 'w0322'
  action(a, b) = {}
v0323Verb: deepverb
  verb = 'w0323'
  action(a, b) = {}
v0324Verb: deepverb
  verb = 'w0324'
  action(a, b) = {}
v0325Verb: deepverb
  verb = 'w0325'
  action(a, b) = {}
v0326Verb: deepverb
  verb = 'w0326'
  action(a, b) = {}
v0327Verb: deepverb
  verb = 'w0327'
  action(a, b) = {}
v0328Verb: deepverb
  verb = 'w0328'
  action(a, b) = {}
v0329Verb: deepverb
  verb = 'w0329'
  action(a, b) = {}
v0330Verb: deepverb
  verb = 'w0330'
  action(a, b) = {}
v0331Verb: deepverb
  verb = 'w0331'
  action(a, b) = {}
v0332Verb: deepverb
  verb = 'w0332'
  action(a, b) = {}
v0333Verb: deepverb
  verb = 'w0333'
  action(a, b) = {}
v0334Verb: deepverb
  verb = 'w0334'
  action(a, b) = {}
v0335Verb: deepverb
  verb = 'w0335'
  action(a, b) = {}
v0336Verb: deepverb
  verb = 'w0336'
  action(a, b) = {}
v0337Verb: deepverb
  verb = 'w0337'
  action(a, b) = {}
v0338Verb: deepverb
  verb = 'w0338'
  action(a, b) = {}
v0339Verb: deepverb
  verb = 'w0339'
  action(a, b) = {}
v0340Verb: deepverb
  verb = 'w0340'
  action(a, b) = {}
v0341Verb: deepverb
  verb = 'w0341'
  action(a, b) = {}
v0342Verb: deepverb
  verb = 'w0342'
  action(a, b) = {}
v0343Verb: deepverb
  verb = 'w0343'
  action(a, b) = {}
v0344Verb: deepverb
  verb = 'w0344'
  action(a, b) = {}
v0345Verb: deepverb
  verb = 'w0345'
  action(a, b) = {}
v0346Verb: deepverb
  verb = 'w0346'
  action(a, b) = {}
v0347Verb: deepverb
  verb = 'w0347'
  action(a, b) = {}
v0348Verb: deepverb
  verb = 'w0348'
  action(a, b) = {}
v0349Verb: deepverb
  verb = 'w0349'
  action(a, b) = {}
v0350Verb: deepverb
  verb = 'w0350'
  action(a, b) = {}
v0351Verb: deepverb
  verb = 'w0351'
  action(a, b) = {}
v0352Verb: deepverb
  verb = 'w0352'
  action(a, b) = {}
v0353Verb: deepverb
  verb = 'w0353'
  action(a, b) = {}
v0354Verb: deepverb
  verb = 'w0354'
  action(a, b) = {}
v0355Verb: deepverb
  verb = 'w0355'
  action(a, b) = {}
v0356Verb: deepverb
  verb = 'w0356'
  action(a, b) = {}
v0357Verb: deepverb
  verb = 'w0357'
  action(a, b) = {}
v0358Verb: deepverb
  verb = 'w0358'
  action(a, b) = {}
v0359Verb: deepverb
  verb = 'w0359'
  action(a, b) = {}
v0360Verb: deepverb
  verb = 'w0360'
  action(a, b) = {}
v0361Verb: deepverb
  verb = 'w0361'
  action(a, b) = {}
v0362Verb: deepverb
  verb = 'w0362'
  action(a, b) = {}
v0363Verb: deepverb
  verb = 'w0363'
  action(a, b) = {}
v0364Verb: deepverb
  verb = 'w0364'
  action(a, b) = {}
v0365Verb: deepverb
  verb = 'w0365'
  action(a, b) = {}
v0366Verb: deepverb
  verb = 'w0366'
  action(a, b) = {}
v0367Verb: deepverb
  verb = 'w0367'
  action(a, b) = {}
v0368Verb: deepverb
  verb = 'w0368'
  action(a, b) = {}
v0369Verb: deepverb
  verb = 'w0369'
  action(a, b) = {}
v0370Verb: deepverb
  verb = 'w0370'
  action(a, b) = {}
v0371Verb: deepverb
  verb = 'w0371'
  action(a, b) = {}
v0372Verb: deepverb
  verb = 'w0372'
  action(a, b) = {}
v0373Verb: deepverb
  verb = 'w0373'
  action(a, b) = {}
v0374Verb: deepverb
  verb = 'w0374'
  action(a, b) = {}
v0375Verb: deepverb
  verb = 'w0375'
  action(a, b) = {}
v0376Verb: deepverb
  verb = 'w0376'
  action(a, b) = {}
v0377Verb: deepverb
  verb = 'w0377'
  action(a, b) = {}
v0378Verb: deepverb
  verb = 'w0378'
  action(a, b) = {}
v0379Verb: deepverb
  verb = 'w0379'
  action(a, b) = {}
v0380Verb: deepverb
  verb = 'w0380'
  action(a, b) = {}
v0381Verb: deepverb
  verb = 'w0381'
  action(a, b) = {}
v0382Verb: deepverb
  verb = 'w0382'
  action(a, b) = {}
v0383Verb: deepverb
  verb = 'w0383'
  action(a, b) = {}
v0384Verb: deepverb
  verb = 'w0384'
  action(a, b) = {}
v0385Verb: deepverb
  verb = 'w0385'
  action(a, b) = {}
v0386Verb: deepverb
  verb = 'w0386'
  action(a, b) = {}
v0387Verb: deepverb
  verb = 'w0387'
  action(a, b) = {}
v0388Verb: deepverb
  verb = 'w0388'
  action(a, b) = {}
v0389Verb: deepverb
  verb = 'w0389'
  action(a, b) = {}
v0390Verb: deepverb
  verb = 'w0390'
  action(a, b) = {}
v0391Verb: deepverb
  verb = 'w0391'
  action(a, b) = {}
v0392Verb: deepverb
  verb = 'w0392'
  action(a, b) = {}
v0393Verb: deepverb
  verb = 'w0393'
  action(a, b) = {}
v0394Verb: deepverb
  verb = 'w0394'
  action(a, b) = {}
v0395Verb: deepverb
  verb = 'w0395'
  action(a, b) = {}
v0396Verb: deepverb
  verb = 'w0396'
  action(a, b) = {}
v0397Verb: deepverb
  verb = 'w0397'
  action(a, b) = {}
v0398Verb: deepverb
  verb = 'w0398'
  action(a, b) = {}
v0399Verb: deepverb
  verb = 'w0399'
  action(a, b) = {}
v0400Verb: deepverb
  verb = 'w0400'
  action(a, b) = {}
v0401Verb: deepverb
  verb = 'w0401'
  action(a, b) = {}
v0402Verb: deepverb
  verb = 'w0402'
  action(a, b) = {}
v0403Verb: deepverb
  verb = 'w0403'
  action(a, b) = {}
v0404Verb: deepverb
  verb = 'w0404'
  action(a, b) = {}
v0405Verb: deepverb
  verb = 'w0405'
  action(a, b) = {}
v0406Verb: deepverb
  verb = 'w0406'
  action(a, b) = {}
v0407Verb: deepverb
  verb = 'w0407'
  action(a, b) = {}
v0408Verb: deepverb
  verb = 'w0408'
  action(a, b) = {}
v0409Verb: deepverb
  verb = 'w0409'
  action(a, b) = {}
v0410Verb: deepverb
  verb = 'w0410'
  action(a, b) = {}
v0411Verb: deepverb
  verb = 'w0411'
  action(a, b) = {}
v0412Verb: deepverb
  verb = 'w0412'
  action(a, b) = {}
v0413Verb: deepverb
  verb = 'w0413'
  action(a, b) = {}
v0414Verb: deepverb
  verb = 'w0414'
  action(a, b) = {}
v0415Verb: deepverb
  verb = 'w0415'
  action(a, b) = {}
v0416Verb: deepverb
  verb = 'w0416'
  action(a, b) = {}
v0417Verb: deepverb
  verb = 'w0417'
  action(a, b) = {}
v0418Verb: deepverb
  verb = 'w0418'
  action(a, b) = {}
v0419Verb: deepverb
  verb = 'w0419'
  action(a, b) = {}
v0420Verb: deepverb
  verb = 'w0420'
  action(a, b) = {}
v0421Verb: deepverb
  verb = 'w0421'
  action(a, b) = {}
v0422Verb: deepverb
  verb = 'w0422'
  action(a, b) = {}
v0423Verb: deepverb
  verb = 'w0423'
  action(a, b) = {}
v0424Verb: deepverb
  verb = 'w0424'
  action(a, b) = {}
v0425Verb: deepverb
  verb = 'w0425'
  action(a, b) = {}
v0426Verb: deepverb
  verb = 'w0426'
  action(a, b) = {}
v0427Verb: deepverb
  verb = 'w0427'
  action(a, b) = {}
v0428Verb: deepverb
  verb = 'w0428'
  action(a, b) = {}
v0429Verb: deepverb
  verb = 'w0429'
  action(a, b) = {}
v0430Verb: deepverb
  verb = 'w0430'
  action(a, b) = {}
v0431Verb: deepverb
  verb = 'w0431'
  action(a, b) = {}
v0432Verb: deepverb
  verb = 'w0432'
  action(a, b) = {}
v0433Verb: deepverb
  verb = 'w0433'
  action(a, b) = {}
v0434Verb: deepverb
  verb = 'w0434'
  action(a, b) = {}
v0435Verb: deepverb
  verb = 'w0435'
  action(a, b) = {}
v0436Verb: deepverb
  verb = 'w0436'
  action(a, b) = {}
v0437Verb: deepverb
  verb = 'w0437'
  action(a, b) = {}
v0438Verb: deepverb
  verb = 'w0438'
  action(a, b) = {}
v0439Verb: deepverb
  verb = 'w0439'
  action(a, b) = {}
v0440Verb: deepverb
  verb = 'w0440'
  action(a, b) = {}
v0441Verb: deepverb
  verb = 'w0441'
  action(a, b) = {}
v0442Verb: deepverb
  verb = 'w0442'
  action(a, b) = {}
v0443Verb: deepverb
  verb = 'w0443'
  action(a, b) = {}
v0444Verb: deepverb
  verb = 'w0444'
  action(a, b) = {}
v0445Verb: deepverb
  verb = 'w0445'
  action(a, b) = {}
v0446Verb: deepverb
  verb = 'w0446'
  action(a, b) = {}
v0447Verb: deepverb
  verb = 'w0447'
  action(a, b) = {}
v0448Verb: deepverb
  verb = 'w0448'
  action(a, b) = {}
v0449Verb: deepverb
  verb = 'w0449'
  action(a, b) = {}
v0450Verb: deepverb
  verb = 'w0450'
  action(a, b) = {}
v0451Verb: deepverb
  verb = 'w0451'
  action(a, b) = {}
v0452Verb: deepverb
  verb = 'w0452'
  action(a, b) = {}
v0453Verb: deepverb
  verb = 'w0453'
  action(a, b) = {}
v0454Verb: deepverb
  verb = 'w0454'
  action(a, b) = {}
v0455Verb: deepverb
  verb = 'w0455'
  action(a, b) = {}
v0456Verb: deepverb
  verb = 'w0456'
  action(a, b) = {}
v0457Verb: deepverb
  verb = 'w0457'
  action(a, b) = {}
v0458Verb: deepverb
  verb = 'w0458'
  action(a, b) = {}
v0459Verb: deepverb
  verb = 'w0459'
  action(a, b) = {}
v0460Verb: deepverb
  verb = 'w0460'
  action(a, b) = {}
v0461Verb: deepverb
  verb = 'w0461'
  action(a, b) = {}
v0462Verb: deepverb
  verb = 'w0462'
  action(a, b) = {}
v0463Verb: deepverb
  verb = 'w0463'
  action(a, b) = {}
v0464Verb: deepverb
  verb = 'w0464'
  action(a, b) = {}
v0465Verb: deepverb
  verb = 'w0465'
  action(a, b) = {}
v0466Verb: deepverb
  verb = 'w0466'
  action(a, b) = {}
v0467Verb: deepverb
  verb = 'w0467'
  action(a, b) = {}
v0468Verb: deepverb
  verb = 'w0468'
  action(a, b) = {}
v0469Verb: deepverb
  verb = 'w0469'
  action(a, b) = {}
v0470Verb: deepverb
  verb = 'w0470'
  action(a, b) = {}
v0471Verb: deepverb
  verb = 'w0471'
  action(a, b) = {}
v0472Verb: deepverb
  verb = 'w0472'
  action(a, b) = {}
v0473Verb: deepverb
  verb = 'w0473'
  action(a, b) = {}
v0474Verb: deepverb
  verb = 'w0474'
  action(a, b) = {}
v0475Verb: deepverb
  verb = 'w0475'
  action(a, b) = {}
v0476Verb: deepverb
  verb = 'w0476'
  action(a, b) = {}
v0477Verb: deepverb
  verb = 'w0477'
  action(a, b) = {}
v0478Verb: deepverb
  verb = 'w0478'
  action(a, b) = {}
v0479Verb: deepverb
  verb = 'w0479'
  action(a, b) = {}
v0480Verb: deepverb
  verb = 'w0480'
  action(a, b) = {}
v0481Verb: deepverb
  verb = 'w0481'
  action(a, b) = {}
v0482Verb: deepverb
  verb = 'w0482'
  action(a, b) = {}
v0483Verb: deepverb
  verb = 'w0483'
  action(a, b) = {}
v0484Verb: deepverb
  verb = 'w0484'
  action(a, b) = {}
v0485Verb: deepverb
  verb = 'w0485'
  action(a, b) = {}
v0486Verb: deepverb
  verb = 'w0486'
  action(a, b) = {}
v0487Verb: deepverb
  verb = 'w0487'
  action(a, b) = {}
v0488Verb: deepverb
  verb = 'w0488'
  action(a, b) = {}
v0489Verb: deepverb
  verb = 'w0489'
  action(a, b) = {}
v0490Verb: deepverb
  verb = 'w0490'
  action(a, b) = {}
v0491Verb: deepverb
  verb = 'w0491'
  action(a, b) = {}
v0492Verb: deepverb
  verb = 'w0492'
  action(a, b) = {}
v0493Verb: deepverb
  verb = 'w0493'
  action(a, b) = {}
v0494Verb: deepverb
  verb = 'w0494'
  action(a, b) = {}
v0495Verb: deepverb
  verb = 'w0495'
  action(a, b) = {}
v0496Verb: deepverb
  verb = 'w0496'
  action(a, b) = {}
v0497Verb: deepverb
  verb = 'w0497'
  action(a, b) = {}
v0498Verb: deepverb
  verb = 'w0498'
  action(a, b) = {}
v0499Verb: deepverb
  verb = 'w0499'
  action(a, b) = {}
v0500Verb: deepverb
  verb = 'w0500'
  action(a, b) = {}
v0501Verb: deepverb
  verb = 'w0501'
  action(a, b) = {}
v0502Verb: deepverb
  verb = 'w0502'
  action(a, b) = {}
v0503Verb: deepverb
  verb = 'w0503'
  action(a, b) = {}
v0504Verb: deepverb
  verb = 'w0504'
  action(a, b) = {}
v0505Verb: deepverb
  verb = 'w0505'
  action(a, b) = {}
v0506Verb: deepverb
  verb = 'w0506'
  action(a, b) = {}
v0507Verb: deepverb
  verb = 'w0507'
  action(a, b) = {}
v0508Verb: deepverb
  verb = 'w0508'
  action(a, b) = {}
v0509Verb: deepverb
  verb = 'w0509'
  action(a, b) = {}
v0510Verb: deepverb
  verb = 'w0510'
  action(a, b) = {}
v0511Verb: deepverb
  verb = 'w0511'
  action(a, b) = {}
v0512Verb: deepverb
  verb = 'w0512'
  action(a, b) = {}
v0513Verb: deepverb
  verb = 'w0513'
  action(a, b) = {}
v0514Verb: deepverb
  verb = 'w0514'
  action(a, b) = {}
v0515Verb: deepverb
  verb = 'w0515'
  action(a, b) = {}
v0516Verb: deepverb
  verb = 'w0516'
  action(a, b) = {}
v0517Verb: deepverb
  verb = 'w0517'
  action(a, b) = {}
v0518Verb: deepverb
  verb = 'w0518'
  action(a, b) = {}
v0519Verb: deepverb
  verb = 'w0519'
  action(a, b) = {}
v0520Verb: deepverb
  verb = 'w0520'
  action(a, b) = {}
v0521Verb: deepverb
  verb = 'w0521'
  action(a, b) = {}
v0522Verb: deepverb
  verb = 'w0522'
  action(a, b) = {}
v0523Verb: deepverb
  verb = 'w0523'
  action(a, b) = {}
v0524Verb: deepverb
  verb = 'w0524'
  action(a, b) = {}
v0525Verb: deepverb
  verb = 'w0525'
  action(a, b) = {}
v0526Verb: deepverb
  verb = 'w0526'
  action(a, b) = {}
v0527Verb: deepverb
  verb = 'w0527'
  action(a, b) = {}
v0528Verb: deepverb
  verb = 'w0528'
  action(a, b) = {}
v0529Verb: deepverb
  verb = 'w0529'
  action(a, b) = {}
v0530Verb: deepverb
  verb = 'w0530'
  action(a, b) = {}
v0531Verb: deepverb
  verb = 'w0531'
  action(a, b) = {}
v0532Verb: deepverb
  verb = 'w0532'
  action(a, b) = {}
v0533Verb: deepverb
  verb = 'w0533'
  action(a, b) = {}
v0534Verb: deepverb
  verb = 'w0534'
  action(a, b) = {}
v0535Verb: deepverb
  verb = 'w0535'
  action(a, b) = {}
v0536Verb: deepverb
  verb = 'w0536'
  action(a, b) = {}
v0537Verb: deepverb
  verb = 'w0537'
  action(a, b) = {}
v0538Verb: deepverb
  verb = 'w0538'
  action(a, b) = {}
v0539Verb: deepverb
  verb = 'w0539'
  action(a, b) = {}
v0540Verb: deepverb
  verb = 'w0540'
  action(a, b) = {}
v0541Verb: deepverb
  verb = 'w0541'
  action(a, b) = {}
v0542Verb: deepverb
  verb = 'w0542'
  action(a, b) = {}
v0543Verb: deepverb
  verb = 'w0543'
  action(a, b) = {}
v0544Verb: deepverb
  verb = 'w0544'
  action(a, b) = {}
v0545Verb: deepverb
  verb = 'w0545'
  action(a, b) = {}
v0546Verb: deepverb
  verb = 'w0546'
  action(a, b) = {}
v0547Verb: deepverb
  verb = 'w0547'
  action(a, b) = {}
v0548Verb: deepverb
  verb = 'w0548'
  action(a, b) = {}
v0549Verb: deepverb
  verb = 'w0549'
  action(a, b) = {}
v0550Verb: deepverb
  verb = 'w0550'
  action(a, b) = {}
v0551Verb: deepverb
  verb = 'w0551'
  action(a, b) = {}
v0552Verb: deepverb
  verb = 'w0552'
  action(a, b) = {}
v0553Verb: deepverb
  verb = 'w0553'
  action(a, b) = {}
v0554Verb: deepverb
  verb = 'w0554'
  action(a, b) = {}
v0555Verb: deepverb
  verb = 'w0555'
  action(a, b) = {}
v0556Verb: deepverb
  verb = 'w0556'
  action(a, b) = {}
v0557Verb: deepverb
  verb = 'w0557'
  action(a, b) = {}
v0558Verb: deepverb
  verb = 'w0558'
  action(a, b) = {}
v0559Verb: deepverb
  verb = 'w0559'
  action(a, b) = {}
v0560Verb: deepverb
  verb = 'w0560'
  action(a, b) = {}
v0561Verb: deepverb
  verb = 'w0561'
  action(a, b) = {}
v0562Verb: deepverb
  verb = 'w0562'
  action(a, b) = {}
v0563Verb: deepverb
  verb = 'w0563'
  action(a, b) = {}
v0564Verb: deepverb
  verb = 'w0564'
  action(a, b) = {}
v0565Verb: deepverb
  verb = 'w0565'
  action(a, b) = {}
v0566Verb: deepverb
  verb = 'w0566'
  action(a, b) = {}
v0567Verb: deepverb
  verb = 'w0567'
  action(a, b) = {}
v0568Verb: deepverb
  verb = 'w0568'
  action(a, b) = {}
v0569Verb: deepverb
  verb = 'w0569'
  action(a, b) = {}
v0570Verb: deepverb
  verb = 'w0570'
  action(a, b) = {}
v0571Verb: deepverb
  verb = 'w0571'
  action(a, b) = {}
v0572Verb: deepverb
  verb = 'w0572'
  action(a, b) = {}
v0573Verb: deepverb
  verb = 'w0573'
  action(a, b) = {}
v0574Verb: deepverb
  verb = 'w0574'
  action(a, b) = {}
v0575Verb: deepverb
  verb = 'w0575'
  action(a, b) = {}
v0576Verb: deepverb
  verb = 'w0576'
  action(a, b) = {}
v0577Verb: deepverb
  verb = 'w0577'
  action(a, b) = {}
v0578Verb: deepverb
  verb = 'w0578'
  action(a, b) = {}
v0579Verb: deepverb
  verb = 'w0579'
  action(a, b) = {}
v0580Verb: deepverb
  verb = 'w0580'
  action(a, b) = {}
v0581Verb: deepverb
  verb = 'w0581'
  action(a, b) = {}
v0582Verb: deepverb
  verb = 'w0582'
  action(a, b) = {}
v0583Verb: deepverb
  verb = 'w0583'
  action(a, b) = {}
v0584Verb: deepverb
  verb = 'w0584'
  action(a, b) = {}
v0585Verb: deepverb
  verb = 'w0585'
  action(a, b) = {}
v0586Verb: deepverb
  verb = 'w0586'
  action(a, b) = {}
v0587Verb: deepverb
  verb = 'w0587'
  action(a, b) = {}
v0588Verb: deepverb
  verb = 'w0588'
  action(a, b) = {}
v0589Verb: deepverb
  verb = 'w0589'
  action(a, b) = {}
v0590Verb: deepverb
  verb = 'w0590'
  action(a, b) = {}
v0591Verb: deepverb
  verb = 'w0591'
  action(a, b) = {}
v0592Verb: deepverb
  verb = 'w0592'
  action(a, b) = {}
v0593Verb: deepverb
  verb = 'w0593'
  action(a, b) = {}
v0594Verb: deepverb
  verb = 'w0594'
  action(a, b) = {}
v0595Verb: deepverb
  verb = 'w0595'
  action(a, b) = {}
v0596Verb: deepverb
  verb = 'w0596'
  action(a, b) = {}
v0597Verb: deepverb
  verb = 'w0597'
  action(a, b) = {}
v0598Verb: deepverb
  verb = 'w0598'
  action(a, b) = {}
v0599Verb: deepverb
  verb = 'w0599'
  action(a, b) = {}
v0600Verb: deepverb
  verb = 'w0600'
  action(a, b) = {}
v0601Verb: deepverb
  verb = 'w0601'
  action(a, b) = {}
v0602Verb: deepverb
  verb = 'w0602'
  action(a, b) = {}
v0603Verb: deepverb
  verb = 'w0603'
  action(a, b) = {}
v0604Verb: deepverb
  verb = 'w0604'
  action(a, b) = {}
v0605Verb: deepverb
  verb = 'w0605'
  action(a, b) = {}
v0606Verb: deepverb
  verb = 'w0606'
  action(a, b) = {}
v0607Verb: deepverb
  verb = 'w0607'
  action(a, b) = {}
v0608Verb: deepverb
  verb = 'w0608'
  action(a, b) = {}
v0609Verb: deepverb
  verb = 'w0609'
  action(a, b) = {}
v0610Verb: deepverb
  verb = 'w0610'
  action(a, b) = {}
v0611Verb: deepverb
  verb = 'w0611'
  action(a, b) = {}
v0612Verb: deepverb
  verb = 'w0612'
  action(a, b) = {}
v0613Verb: deepverb
  verb = 'w0613'
  action(a, b) = {}
v0614Verb: deepverb
  verb = 'w0614'
  action(a, b) = {}
v0615Verb: deepverb
  verb = 'w0615'
  action(a, b) = {}
v0616Verb: deepverb
  verb = 'w0616'
  action(a, b) = {}
v0617Verb: deepverb
  verb = 'w0617'
  action(a, b) = {}
v0618Verb: deepverb
  verb = 'w0618'
  action(a, b) = {}
v0619Verb: deepverb
  verb = 'w0619'
  action(a, b) = {}
v0620Verb: deepverb
  verb = 'w0620'
  action(a, b) = {}
v0621Verb: deepverb
  verb = 'w0621'
  action(a, b) = {}
v0622Verb: deepverb
  verb = 'w0622'
  action(a, b) = {}
v0623Verb: deepverb
  verb = 'w0623'
  action(a, b) = {}
v0624Verb: deepverb
  verb = 'w0624'
  action(a, b) = {}
v0625Verb: deepverb
  verb = 'w0625'
  action(a, b) = {}
v0626Verb: deepverb
  verb = 'w0626'
  action(a, b) = {}
v0627Verb: deepverb
  verb = 'w0627'
  action(a, b) = {}
v0628Verb: deepverb
  verb = 'w0628'
  action(a, b) = {}
v0629Verb: deepverb
  verb = 'w0629'
  action(a, b) = {}
v0630Verb: deepverb
  verb = 'w0630'
  action(a, b) = {}
v0631Verb: deepverb
  verb = 'w0631'
  action(a, b) = {}
v0632Verb: deepverb
  verb = 'w0632'
  action(a, b) = {}
v0633Verb: deepverb
  verb = 'w0633'
  action(a, b) = {}
v0634Verb: deepverb
  verb = 'w0634'
  action(a, b) = {}
v0635Verb: deepverb
  verb = 'w0635'
  action(a, b) = {}
v0636Verb: deepverb
  verb = 'w0636'
  action(a, b) = {}
v0637Verb: deepverb
  verb = 'w0637'
  action(a, b) = {}
v0638Verb: deepverb
  verb = 'w0638'
  action(a, b) = {}
v0639Verb: deepverb
  verb = 'w0639'
  action(a, b) = {}
v0640Verb: deepverb
  verb = 'w0640'
  action(a, b) = {}
v0641Verb: deepverb
  verb = 'w0641'
  action(a, b) = {}
v0642Verb: deepverb
  verb = 'w0642'
  action(a, b) = {}
v0643Verb: deepverb
  verb = 'w0643'
  action(a, b) = {}
v0644Verb: deepverb
  verb = 'w0644'
  action(a, b) = {}
v0645Verb: deepverb
  verb = 'w0645'
  action(a, b) = {}
v0646Verb: deepverb
  verb = 'w0646'
  action(a, b) = {}
v0647Verb: deepverb
  verb = 'w0647'
  action(a, b) = {}
v0648Verb: deepverb
  verb = 'w0648'
  action(a, b) = {}
v0649Verb: deepverb
  verb = 'w0649'
  action(a, b) = {}
v0650Verb: deepverb
  verb = 'w0650'
  action(a, b) = {}
v0651Verb: deepverb
  verb = 'w0651'
  action(a, b) = {}
v0652Verb: deepverb
  verb = 'w0652'
  action(a, b) = {}
v0653Verb: deepverb
  verb = 'w0653'
  action(a, b) = {}
v0654Verb: deepverb
  verb = 'w0654'
  action(a, b) = {}
v0655Verb: deepverb
  verb = 'w0655'
  action(a, b) = {}
v0656Verb: deepverb
  verb = 'w0656'
  action(a, b) = {}
v0657Verb: deepverb
  verb = 'w0657'
  action(a, b) = {}
v0658Verb: deepverb
  verb = 'w0658'
  action(a, b) = {}
v0659Verb: deepverb
  verb = 'w0659'
  action(a, b) = {}
v0660Verb: deepverb
  verb = 'w0660'
  action(a, b) = {}
v0661Verb: deepverb
  verb = 'w0661'
  action(a, b) = {}
v0662Verb: deepverb
  verb = 'w0662'
  action(a, b) = {}
v0663Verb: deepverb
  verb = 'w0663'
  action(a, b) = {}
v0664Verb: deepverb
  verb = 'w0664'
  action(a, b) = {}
v0665Verb: deepverb
  verb = 'w0665'
  action(a, b) = {}
v0666Verb: deepverb
  verb = 'w0666'
  action(a, b) = {}
v0667Verb: deepverb
  verb = 'w0667'
  action(a, b) = {}
v0668Verb: deepverb
  verb = 'w0668'
  action(a, b) = {}
v0669Verb: deepverb
  verb = 'w0669'
  action(a, b) = {}
v0670Verb: deepverb
  verb = 'w0670'
  action(a, b) = {}
v0671Verb: deepverb
  verb = 'w0671'
  action(a, b) = {}
v0672Verb: deepverb
  verb = 'w0672'
  action(a, b) = {}
v0673Verb: deepverb
  verb = 'w0673'
  action(a, b) = {}
v0674Verb: deepverb
  verb = 'w0674'
  action(a, b) = {}
v0675Verb: deepverb
  verb = 'w0675'
  action(a, b) = {}
v0676Verb: deepverb
  verb = 'w0676'
  action(a, b) = {}
v0677Verb: deepverb
  verb = 'w0677'
  action(a, b) = {}
v0678Verb: deepverb
  verb = 'w0678'
  action(a, b) = {}
v0679Verb: deepverb
  verb = 'w0679'
  action(a, b) = {}
v0680Verb: deepverb
  verb = 'w0680'
  action(a, b) = {}
v0681Verb: deepverb
  verb = 'w0681'
  action(a, b) = {}
v0682Verb: deepverb
  verb = 'w0682'
  action(a, b) = {}
v0683Verb: deepverb
  verb = 'w0683'
  action(a, b) = {}
v0684Verb: deepverb
  verb = 'w0684'
  action(a, b) = {}
v0685Verb: deepverb
  verb = 'w0685'
  action(a, b) = {}
v0686Verb: deepverb
  verb = 'w0686'
  action(a, b) = {}
v0687Verb: deepverb
  verb = 'w0687'
  action(a, b) = {}
v0688Verb: deepverb
  verb = 'w0688'
  action(a, b) = {}
v0689Verb: deepverb
  verb = 'w0689'
  action(a, b) = {}
v0690Verb: deepverb
  verb = 'w0690'
  action(a, b) = {}
v0691Verb: deepverb
  verb = 'w0691'
  action(a, b) = {}
v0692Verb: deepverb
  verb = 'w0692'
  action(a, b) = {}
v0693Verb: deepverb
  verb = 'w0693'
  action(a, b) = {}
v0694Verb: deepverb
  verb = 'w0694'
  action(a, b) = {}
v0695Verb: deepverb
  verb = 'w0695'
  action(a, b) = {}
v0696Verb: deepverb
  verb = 'w0696'
  action(a, b) = {}
v0697Verb: deepverb
  verb = 'w0697'
  action(a, b) = {}
v0698Verb: deepverb
  verb = 'w0698'
  action(a, b) = {}
v0699Verb: deepverb
  verb = 'w0699'
  action(a, b) = {}
v0700Verb: deepverb
  verb = 'w0700'
  action(a, b) = {}
v0701Verb: deepverb
  verb = 'w0701'
  action(a, b) = {}
v0702Verb: deepverb
  verb = 'w0702'
  action(a, b) = {}
v0703Verb: deepverb
  verb = 'w0703'
  action(a, b) = {}
v0704Verb: deepverb
  verb = 'w0704'
  action(a, b) = {}
v0705Verb: deepverb
  verb = 'w0705'
  action(a, b) = {}
v0706Verb: deepverb
  verb = 'w0706'
  action(a, b) = {}
v0707Verb: deepverb
  verb = 'w0707'
  action(a, b) = {}
v0708Verb: deepverb
  verb = 'w0708'
  action(a, b) = {}
v0709Verb: deepverb
  verb = 'w0709'
  action(a, b) = {}
v0710Verb: deepverb
  verb = 'w0710'
  action(a, b) = {}
v0711Verb: deepverb
  verb = 'w0711'
  action(a, b) = {}
v0712Verb: deepverb
  verb = 'w0712'
  action(a, b) = {}
v0713Verb: deepverb
  verb = 'w0713'
  action(a, b) = {}
v0714Verb: deepverb
  verb = 'w0714'
  action(a, b) = {}
v0715Verb: deepverb
  verb = 'w0715'
  action(a, b) = {}
v0716Verb: deepverb
  verb = 'w0716'
  action(a, b) = {}
v0717Verb: deepverb
  verb = 'w0717'
  action(a, b) = {}
v0718Verb: deepverb
  verb = 'w0718'
  action(a, b) = {}
v0719Verb: deepverb
  verb = 'w0719'
  action(a, b) = {}
v0720Verb: deepverb
  verb = 'w0720'
  action(a, b) = {}
v0721Verb: deepverb
  verb = 'w0721'
  action(a, b) = {}
v0722Verb: deepverb
  verb = 'w0722'
  action(a, b) = {}
v0723Verb: deepverb
  verb = 'w0723'
  action(a, b) = {}
v0724Verb: deepverb
  verb = 'w0724'
  action(a, b) = {}
v0725Verb: deepverb
  verb = 'w0725'
  action(a, b) = {}
v0726Verb: deepverb
  verb = 'w0726'
  action(a, b) = {}
v0727Verb: deepverb
  verb = 'w0727'
  action(a, b) = {}
v0728Verb: deepverb
  verb = 'w0728'
  action(a, b) = {}
v0729Verb: deepverb
  verb = 'w0729'
  action(a, b) = {}
v0730Verb: deepverb
  verb = 'w0730'
  action(a, b) = {}
v0731Verb: deepverb
  verb = 'w0731'
  action(a, b) = {}
v0732Verb: deepverb
  verb = 'w0732'
  action(a, b) = {}
v0733Verb: deepverb
  verb = 'w0733'
  action(a, b) = {}
v0734Verb: deepverb
  verb = 'w0734'
  action(a, b) = {}
v0735Verb: deepverb
  verb = 'w0735'
  action(a, b) = {}
v0736Verb: deepverb
  verb = 'w0736'
  action(a, b) = {}
v0737Verb: deepverb
  verb = 'w0737'
  action(a, b) = {}
v0738Verb: deepverb
  verb = 'w0738'
  action(a, b) = {}
v0739Verb: deepverb
  verb = 'w0739'
  action(a, b) = {}
v0740Verb: deepverb
  verb = 'w0740'
  action(a, b) = {}
v0741Verb: deepverb
  verb = 'w0741'
  action(a, b) = {}
v0742Verb: deepverb
  verb = 'w0742'
  action(a, b) = {}
v0743Verb: deepverb
  verb = 'w0743'
  action(a, b) = {}
v0744Verb: deepverb
  verb = 'w0744'
  action(a, b) = {}
v0745Verb: deepverb
  verb = 'w0745'
  action(a, b) = {}
v0746Verb: deepverb
  verb = 'w0746'
  action(a, b) = {}
v0747Verb: deepverb
  verb = 'w0747'
  action(a, b) = {}
v0748Verb: deepverb
  verb = 'w0748'
  action(a, b) = {}
v0749Verb: deepverb
  verb = 'w0749'
  action(a, b) = {}
v0750Verb: deepverb
  verb = 'w0750'
  action(a, b) = {}
v0751Verb: deepverb
  verb = 'w0751'
  action(a, b) = {}
v0752Verb: deepverb
  verb = 'w0752'
  action(a, b) = {}
v0753Verb: deepverb
  verb = 'w0753'
  action(a, b) = {}
v0754Verb: deepverb
  verb = 'w0754'
  action(a, b) = {}
v0755Verb: deepverb
  verb = 'w0755'
  action(a, b) = {}
v0756Verb: deepverb
  verb = 'w0756'
  action(a, b) = {}
v0757Verb: deepverb
  verb = 'w0757'
  action(a, b) = {}
v0758Verb: deepverb
  verb = 'w0758'
  action(a, b) = {}
v0759Verb: deepverb
  verb = 'w0759'
  action(a, b) = {}
v0760Verb: deepverb
  verb = 'w0760'
  action(a, b) = {}
v0761Verb: deepverb
  verb = 'w0761'
  action(a, b) = {}
v0762Verb: deepverb
  verb = 'w0762'
  action(a, b) = {}
v0763Verb: deepverb
  verb = 'w0763'
  action(a, b) = {}
v0764Verb: deepverb
  verb = 'w0764'
  action(a, b) = {}
v0765Verb: deepverb
  verb = 'w0765'
  action(a, b) = {}
v0766Verb: deepverb
  verb = 'w0766'
  action(a, b) = {}
v0767Verb: deepverb
  verb = 'w0767'
  action(a, b) = {}
v0768Verb: deepverb
  verb = 'w0768'
  action(a, b) = {}
v0769Verb: deepverb
  verb = 'w0769'
  action(a, b) = {}
v0770Verb: deepverb
  verb = 'w0770'
  action(a, b) = {}
v0771Verb: deepverb
  verb = 'w0771'
  action(a, b) = {}
v0772Verb: deepverb
  verb = 'w0772'
  action(a, b) = {}
v0773Verb: deepverb
  verb = 'w0773'
  action(a, b) = {}
v0774Verb: deepverb
  verb = 'w0774'
  action(a, b) = {}
v0775Verb: deepverb
  verb = 'w0775'
  action(a, b) = {}
v0776Verb: deepverb
  verb = 'w0776'
  action(a, b) = {}
v0777Verb: deepverb
  verb = 'w0777'
  action(a, b) = {}
v0778Verb: deepverb
  verb = 'w0778'
  action(a, b) = {}
v0779Verb: deepverb
  verb = 'w0779'
  action(a, b) = {}
v0780Verb: deepverb
  verb = 'w0780'
  action(a, b) = {}
v0781Verb: deepverb
  verb = 'w0781'
  action(a, b) = {}
v0782Verb: deepverb
  verb = 'w0782'
  action(a, b) = {}
v0783Verb: deepverb
  verb = 'w0783'
  action(a, b) = {}
v0784Verb: deepverb
  verb = 'w0784'
  action(a, b) = {}
v0785Verb: deepverb
  verb = 'w0785'
  action(a, b) = {}
v0786Verb: deepverb
  verb = 'w0786'
  action(a, b) = {}
v0787Verb: deepverb
  verb = 'w0787'
  action(a, b) = {}
v0788Verb: deepverb
  verb = 'w0788'
  action(a, b) = {}
v0789Verb: deepverb
  verb = 'w0789'
  action(a, b) = {}
v0790Verb: deepverb
  verb = 'w0790'
  action(a, b) = {}
v0791Verb: deepverb
  verb = 'w0791'
  action(a, b) = {}
v0792Verb: deepverb
  verb = 'w0792'
  action(a, b) = {}
v0793Verb: deepverb
  verb = 'w0793'
  action(a, b) = {}
v0794Verb: deepverb
  verb = 'w0794'
  action(a, b) = {}
v0795Verb: deepverb
  verb = 'w0795'
  action(a, b) = {}
v0796Verb: deepverb
  verb = 'w0796'
  action(a, b) = {}
v0797Verb: deepverb
  verb = 'w0797'
  action(a, b) = {}
v0798Verb: deepverb
  verb = 'w0798'
  action(a, b) = {}
v0799Verb: deepverb
  verb = 'w0799'
  action(a, b) = {}
v0800Verb: deepverb
  verb = 'w0800'
  action(a, b) = {}
v0801Verb: deepverb
  verb = 'w0801'
  action(a, b) = {}
v0802Verb: deepverb
  verb = 'w0802'
  action(a, b) = {}
v0803Verb: deepverb
  verb = 'w0803'
  action(a, b) = {}
v0804Verb: deepverb
  verb = 'w0804'
  action(a, b) = {}
v0805Verb: deepverb
  verb = 'w0805'
  action(a, b) = {}
v0806Verb: deepverb
  verb = 'w0806'
  action(a, b) = {}
v0807Verb: deepverb
  verb = 'w0807'
  action(a, b) = {}
v0808Verb: deepverb
  verb = 'w0808'
  action(a, b) = {}
v0809Verb: deepverb
  verb = 'w0809'
  action(a, b) = {}
v0810Verb: deepverb
  verb = 'w0810'
  action(a, b) = {}
v0811Verb: deepverb
  verb = 'w0811'
  action(a, b) = {}
v0812Verb: deepverb
  verb = 'w0812'
  action(a, b) = {}
v0813Verb: deepverb
  verb = 'w0813'
  action(a, b) = {}
v0814Verb: deepverb
  verb = 'w0814'
  action(a, b) = {}
v0815Verb: deepverb
  verb = 'w0815'
  action(a, b) = {}
v0816Verb: deepverb
  verb = 'w0816'
  action(a, b) = {}
v0817Verb: deepverb
  verb = 'w0817'
  action(a, b) = {}
v0818Verb: deepverb
  verb = 'w0818'
  action(a, b) = {}
v0819Verb: deepverb
  verb = 'w0819'
  action(a, b) = {}
v0820Verb: deepverb
  verb = 'w0820'
  action(a, b) = {}
v0821Verb: deepverb
  verb = 'w0821'
  action(a, b) = {}
v0822Verb: deepverb
  verb = 'w0822'
  action(a, b) = {}
v0823Verb: deepverb
  verb = 'w0823'
  action(a, b) = {}
v0824Verb: deepverb
  verb = 'w0824'
  action(a, b) = {}
v0825Verb: deepverb
  verb = 'w0825'
  action(a, b) = {}
v0826Verb: deepverb
  verb = 'w0826'
  action(a, b) = {}
v0827Verb: deepverb
  verb = 'w0827'
  action(a, b) = {}
v0828Verb: deepverb
  verb = 'w0828'
  action(a, b) = {}
v0829Verb: deepverb
  verb = 'w0829'
  action(a, b) = {}
v0830Verb: deepverb
  verb = 'w0830'
  action(a, b) = {}
v0831Verb: deepverb
  verb = 'w0831'
  action(a, b) = {}
v0832Verb: deepverb
  verb = 'w0832'
  action(a, b) = {}
v0833Verb: deepverb
  verb = 'w0833'
  action(a, b) = {}
v0834Verb: deepverb
  verb = 'w0834'
  action(a, b) = {}
v0835Verb: deepverb
  verb = 'w0835'
  action(a, b) = {}
v0836Verb: deepverb
  verb = 'w0836'
  action(a, b) = {}
v0837Verb: deepverb
  verb = 'w0837'
  action(a, b) = {}
v0838Verb: deepverb
  verb = 'w0838'
  action(a, b) = {}
v0839Verb: deepverb
  verb = 'w0839'
  action(a, b) = {}
v0840Verb: deepverb
  verb = 'w0840'
  action(a, b) = {}
v0841Verb: deepverb
  verb = 'w0841'
  action(a, b) = {}
v0842Verb: deepverb
  verb = 'w0842'
  action(a, b) = {}
v0843Verb: deepverb
  verb = 'w0843'
  action(a, b) = {}
v0844Verb: deepverb
  verb = 'w0844'
  action(a, b) = {}
v0845Verb: deepverb
  verb = 'w0845'
  action(a, b) = {}
v0846Verb: deepverb
  verb = 'w0846'
  action(a, b) = {}
v0847Verb: deepverb
  verb = 'w0847'
  action(a, b) = {}
v0848Verb: deepverb
  verb = 'w0848'
  action(a, b) = {}
v0849Verb: deepverb
  verb = 'w0849'
  action(a, b) = {}
v0850Verb: deepverb
  verb = 'w0850'
  action(a, b) = {}
v0851Verb: deepverb
  verb = 'w0851'
  action(a, b) = {}
v0852Verb: deepverb
  verb = 'w0852'
  action(a, b) = {}
v0853Verb: deepverb
  verb = 'w0853'
  action(a, b) = {}
v0854Verb: deepverb
  verb = 'w0854'
  action(a, b) = {}
v0855Verb: deepverb
  verb = 'w0855'
  action(a, b) = {}
v0856Verb: deepverb
  verb = 'w0856'
  action(a, b) = {}
v0857Verb: deepverb
  verb = 'w0857'
  action(a, b) = {}
v0858Verb: deepverb
  verb = 'w0858'
  action(a, b) = {}
v0859Verb: deepverb
  verb = 'w0859'
  action(a, b) = {}
v0860Verb: deepverb
  verb = 'w0860'
  action(a, b) = {}
v0861Verb: deepverb
  verb = 'w0861'
  action(a, b) = {}
v0862Verb: deepverb
  verb = 'w0862'
  action(a, b) = {}
v0863Verb: deepverb
  verb = 'w0863'
  action(a, b) = {}
v0864Verb: deepverb
  verb = 'w0864'
  action(a, b) = {}
v0865Verb: deepverb
  verb = 'w0865'
  action(a, b) = {}
v0866Verb: deepverb
  verb = 'w0866'
  action(a, b) = {}
v0867Verb: deepverb
  verb = 'w0867'
  action(a, b) = {}
v0868Verb: deepverb
  verb = 'w0868'
  action(a, b) = {}
v0869Verb: deepverb
  verb = 'w0869'
  action(a, b) = {}
v0870Verb: deepverb
  verb = 'w0870'
  action(a, b) = {}
v0871Verb: deepverb
  verb = 'w0871'
  action(a, b) = {}
v0872Verb: deepverb
  verb = 'w0872'
  action(a, b) = {}
v0873Verb: deepverb
  verb = 'w0873'
  action(a, b) = {}
v0874Verb: deepverb
  verb = 'w0874'
  action(a, b) = {}
v0875Verb: deepverb
  verb = 'w0875'
  action(a, b) = {}
v0876Verb: deepverb
  verb = 'w0876'
  action(a, b) = {}
v0877Verb: deepverb
  verb = 'w0877'
  action(a, b) = {}
v0878Verb: deepverb
  verb = 'w0878'
  action(a, b) = {}
v0879Verb: deepverb
  verb = 'w0879'
  action(a, b) = {}
v0880Verb: deepverb
  verb = 'w0880'
  action(a, b) = {}
v0881Verb: deepverb
  verb = 'w0881'
  action(a, b) = {}
v0882Verb: deepverb
  verb = 'w0882'
  action(a, b) = {}
v0883Verb: deepverb
  verb = 'w0883'
  action(a, b) = {}
v0884Verb: deepverb
  verb = 'w0884'
  action(a, b) = {}
v0885Verb: deepverb
  verb = 'w0885'
  action(a, b) = {}
v0886Verb: deepverb
  verb = 'w0886'
  action(a, b) = {}
v0887Verb: deepverb
  verb = 'w0887'
  action(a, b) = {}
v0888Verb: deepverb
  verb = 'w0888'
  action(a, b) = {}
v0889Verb: deepverb
  verb = 'w0889'
  action(a, b) = {}
v0890Verb: deepverb
  verb = 'w0890'
  action(a, b) = {}
v0891Verb: deepverb
  verb = 'w0891'
  action(a, b) = {}
v0892Verb: deepverb
  verb = 'w0892'
  action(a, b) = {}
v0893Verb: deepverb
  verb = 'w0893'
  action(a, b) = {}
v0894Verb: deepverb
  verb = 'w0894'
  action(a, b) = {}
v0895Verb: deepverb
  verb = 'w0895'
  action(a, b) = {}
v0896Verb: deepverb
  verb = 'w0896'
  action(a, b) = {}
v0897Verb: deepverb
  verb = 'w0897'
  action(a, b) = {}
v0898Verb: deepverb
  verb = 'w0898'
  action(a, b) = {}
v0899Verb: deepverb
  verb = 'w0899'
  action(a, b) = {}
v0900Verb: deepverb
  verb = 'w0900'
  action(a, b) = {}
v0901Verb: deepverb
  verb = 'w0901'
  action(a, b) = {}
v0902Verb: deepverb
  verb = 'w0902'
  action(a, b) = {}
v0903Verb: deepverb
  verb = 'w0903'
  action(a, b) = {}
v0904Verb: deepverb
  verb = 'w0904'
  action(a, b) = {}
v0905Verb: deepverb
  verb = 'w0905'
  action(a, b) = {}
v0906Verb: deepverb
  verb = 'w0906'
  action(a, b) = {}
v0907Verb: deepverb
  verb = 'w0907'
  action(a, b) = {}
v0908Verb: deepverb
  verb = 'w0908'
  action(a, b) = {}
v0909Verb: deepverb
  verb = 'w0909'
  action(a, b) = {}
v0910Verb: deepverb
  verb = 'w0910'
  action(a, b) = {}
v0911Verb: deepverb
  verb = 'w0911'
  action(a, b) = {}
v0912Verb: deepverb
  verb = 'w0912'
  action(a, b) = {}
v0913Verb: deepverb
  verb = 'w0913'
  action(a, b) = {}
v0914Verb: deepverb
  verb = 'w0914'
  action(a, b) = {}
v0915Verb: deepverb
  verb = 'w0915'
  action(a, b) = {}
v0916Verb: deepverb
  verb = 'w0916'
  action(a, b) = {}
v0917Verb: deepverb
  verb = 'w0917'
  action(a, b) = {}
v0918Verb: deepverb
  verb = 'w0918'
  action(a, b) = {}
v0919Verb: deepverb
  verb = 'w0919'
  action(a, b) = {}
v0920Verb: deepverb
  verb = 'w0920'
  action(a, b) = {}
v0921Verb: deepverb
  verb = 'w0921'
  action(a, b) = {}
v0922Verb: deepverb
  verb = 'w0922'
  action(a, b) = {}
v0923Verb: deepverb
  verb = 'w0923'
  action(a, b) = {}
v0924Verb: deepverb
  verb = 'w0924'
  action(a, b) = {}
v0925Verb: deepverb
  verb = 'w0925'
  action(a, b) = {}
v0926Verb: deepverb
  verb = 'w0926'
  action(a, b) = {}
v0927Verb: deepverb
  verb = 'w0927'
  action(a, b) = {}
v0928Verb: deepverb
  verb = 'w0928'
  action(a, b) = {}
v0929Verb: deepverb
  verb = 'w0929'
  action(a, b) = {}
v0930Verb: deepverb
  verb = 'w0930'
  action(a, b) = {}
v0931Verb: deepverb
  verb = 'w0931'
  action(a, b) = {}
v0932Verb: deepverb
  verb = 'w0932'
  action(a, b) = {}
v0933Verb: deepverb
  verb = 'w0933'
  action(a, b) = {}
v0934Verb: deepverb
  verb = 'w0934'
  action(a, b) = {}
v0935Verb: deepverb
  verb = 'w0935'
  action(a, b) = {}
v0936Verb: deepverb
  verb = 'w0936'
  action(a, b) = {}
v0937Verb: deepverb
  verb = 'w0937'
  action(a, b) = {}
v0938Verb: deepverb
  verb = 'w0938'
  action(a, b) = {}
v0939Verb: deepverb
  verb = 'w0939'
  action(a, b) = {}
v0940Verb: deepverb
  verb = 'w0940'
  action(a, b) = {}
v0941Verb: deepverb
  verb = 'w0941'
  action(a, b) = {}
v0942Verb: deepverb
  verb = 'w0942'
  action(a, b) = {}
v0943Verb: deepverb
  verb = 'w0943'
  action(a, b) = {}
v0944Verb: deepverb
  verb = 'w0944'
  action(a, b) = {}
v0945Verb: deepverb
  verb = 'w0945'
  action(a, b) = {}
v0946Verb: deepverb
  verb = 'w0946'
  action(a, b) = {}
v0947Verb: deepverb
  verb = 'w0947'
  action(a, b) = {}
v0948Verb: deepverb
  verb = 'w0948'
  action(a, b) = {}
v0949Verb: deepverb
  verb = 'w0949'
  action(a, b) = {}
v0950Verb: deepverb
  verb = 'w0950'
  action(a, b) = {}
v0951Verb: deepverb
  verb = 'w0951'
  action(a, b) = {}
v0952Verb: deepverb
  verb = 'w0952'
  action(a, b) = {}
v0953Verb: deepverb
  verb = 'w0953'
  action(a, b) = {}
v0954Verb: deepverb
  verb = 'w0954'
  action(a, b) = {}
v0955Verb: deepverb
  verb = 'w0955'
  action(a, b) = {}
v0956Verb: deepverb
  verb = 'w0956'
  action(a, b) = {}
v0957Verb: deepverb
  verb = 'w0957'
  action(a, b) = {}
v0958Verb: deepverb
  verb = 'w0958'
  action(a, b) = {}
v0959Verb: deepverb
  verb = 'w0959'
  action(a, b) = {}
v0960Verb: deepverb
  verb = 'w0960'
  action(a, b) = {}
v0961Verb: deepverb
  verb = 'w0961'
  action(a, b) = {}
v0962Verb: deepverb
  verb = 'w0962'
  action(a, b) = {}
v0963Verb: deepverb
  verb = 'w0963'
  action(a, b) = {}
v0964Verb: deepverb
  verb = 'w0964'
  action(a, b) = {}
v0965Verb: deepverb
  verb = 'w0965'
  action(a, b) = {}
v0966Verb: deepverb
  verb = 'w0966'
  action(a, b) = {}
v0967Verb: deepverb
  verb = 'w0967'
  action(a, b) = {}
v0968Verb: deepverb
  verb = 'w0968'
  action(a, b) = {}
v0969Verb: deepverb
  verb = 'w0969'
  action(a, b) = {}
v0970Verb: deepverb
  verb = 'w0970'
  action(a, b) = {}
v0971Verb: deepverb
  verb = 'w0971'
  action(a, b) = {}
v0972Verb: deepverb
  verb = 'w0972'
  action(a, b) = {}
v0973Verb: deepverb
  verb = 'w0973'
  action(a, b) = {}
v0974Verb: deepverb
  verb = 'w0974'
  action(a, b) = {}
v0975Verb: deepverb
  verb = 'w0975'
  action(a, b) = {}
v0976Verb: deepverb
  verb = 'w0976'
  action(a, b) = {}
v0977Verb: deepverb
  verb = 'w0977'
  action(a, b) = {}
v0978Verb: deepverb
  verb = 'w0978'
  action(a, b) = {}
v0979Verb: deepverb
  verb = 'w0979'
  action(a, b) = {}
v0980Verb: deepverb
  verb = 'w0980'
  action(a, b) = {}
v0981Verb: deepverb
  verb = 'w0981'
  action(a, b) = {}
v0982Verb: deepverb
  verb = 'w0982'
  action(a, b) = {}
v0983Verb: deepverb
  verb = 'w0983'
  action(a, b) = {}
v0984Verb: deepverb
  verb = 'w0984'
  action(a, b) = {}
v0985Verb: deepverb
  verb = 'w0985'
  action(a, b) = {}
v0986Verb: deepverb
  verb = 'w0986'
  action(a, b) = {}
v0987Verb: deepverb
  verb = 'w0987'
  action(a, b) = {}
v0988Verb: deepverb
  verb = 'w0988'
  action(a, b) = {}
v0989Verb: deepverb
  verb = 'w0989'
  action(a, b) = {}
v0990Verb: deepverb
  verb = 'w0990'
  action(a, b) = {}
v0991Verb: deepverb
  verb = 'w0991'
  action(a, b) = {}
v0992Verb: deepverb
  verb = 'w0992'
  action(a, b) = {}
v0993Verb: deepverb
  verb = 'w0993'
  action(a, b) = {}
v0994Verb: deepverb
  verb = 'w0994'
  action(a, b) = {}
v0995Verb: deepverb
  verb = 'w0995'
  action(a, b) = {}
v0996Verb: deepverb
  verb = 'w0996'
  action(a, b) = {}
v0997Verb: deepverb
  verb = 'w0997'
  action(a, b) = {}
v0998Verb: deepverb
  verb = 'w0998'
  action(a, b) = {}
v0999Verb: deepverb
  verb = 'w0999'
  action(a, b) = {}
v1000Verb: deepverb
  verb = 'w1000'
  action(a, b) = {}
v1001Verb: deepverb
  verb = 'w1001'
  action(a, b) = {}
v1002Verb: deepverb
  verb = 'w1002'
  action(a, b) = {}
v1003Verb: deepverb
  verb = 'w1003'
  action(a, b) = {}
v1004Verb: deepverb
  verb = 'w1004'
  action(a, b) = {}
v1005Verb: deepverb
  verb = 'w1005'
  action(a, b) = {}
v1006Verb: deepverb
  verb = 'w1006'
  action(a, b) = {}
v1007Verb: deepverb
  verb = 'w1007'
  action(a, b) = {}
v1008Verb: deepverb
  verb = 'w1008'
  action(a, b) = {}
v1009Verb: deepverb
  verb = 'w1009'
  action(a, b) = {}
v1010Verb: deepverb
  verb = 'w1010'
  action(a, b) = {}
v1011Verb: deepverb
  verb = 'w1011'
  action(a, b) = {}
v1012Verb: deepverb
  verb = 'w1012'
  action(a, b) = {}
v1013Verb: deepverb
  verb = 'w1013'
  action(a, b) = {}
v1014Verb: deepverb
  verb = 'w1014'
  action(a, b) = {}
v1015Verb: deepverb
  verb = 'w1015'
  action(a, b) = {}
v1016Verb: deepverb
  verb = 'w1016'
  action(a, b) = {}
v1017Verb: deepverb
  verb = 'w1017'
  action(a, b) = {}
v1018Verb: deepverb
  verb = 'w1018'
  action(a, b) = {}
v1019Verb: deepverb
  verb = 'w1019'
  action(a, b) = {}
v1020Verb: deepverb
  verb = 'w1020'
  action(a, b) = {}
v1021Verb: deepverb
  verb = 'w1021'
  action(a, b) = {}
v1022Verb: deepverb
  verb = 'w1022'
  action(a, b) = {}
v1023Verb: deepverb
  verb = 'w1023'
  action(a, b) = {}
v1024Verb: deepverb
  verb = 'w1024'
  action(a, b) = {}
v1025Verb: deepverb
  verb = 'w1025'
  action(a, b) = {}
v1026Verb: deepverb
  verb = 'w1026'
  action(a, b) = {}
v1027Verb: deepverb
  verb = 'w1027'
  action(a, b) = {}
v1028Verb: deepverb
  verb = 'w1028'
  action(a, b) = {}
v1029Verb: deepverb
  verb = 'w1029'
  action(a, b) = {}
v1030Verb: deepverb
  verb = 'w1030'
  action(a, b) = {}
v1031Verb: deepverb
  verb = 'w1031'
  action(a, b) = {}
v1032Verb: deepverb
  verb = 'w1032'
  action(a, b) = {}
v1033Verb: deepverb
  verb = 'w1033'
  action(a, b) = {}
v1034Verb: deepverb
  verb = 'w1034'
  action(a, b) = {}
v1035Verb: deepverb
  verb = 'w1035'
  action(a, b) = {}
v1036Verb: deepverb
  verb = 'w1036'
  action(a, b) = {}
v1037Verb: deepverb
  verb = 'w1037'
  action(a, b) = {}
v1038Verb: deepverb
  verb = 'w1038'
  action(a, b) = {}
v1039Verb: deepverb
  verb = 'w1039'
  action(a, b) = {}
v1040Verb: deepverb
  verb = 'w1040'
  action(a, b) = {}
v1041Verb: deepverb
  verb = 'w1041'
  action(a, b) = {}
v1042Verb: deepverb
  verb = 'w1042'
  action(a, b) = {}
v1043Verb: deepverb
  verb = 'w1043'
  action(a, b) = {}
v1044Verb: deepverb
  verb = 'w1044'
  action(a, b) = {}
v1045Verb: deepverb
  verb = 'w1045'
  action(a, b) = {}
v1046Verb: deepverb
  verb = 'w1046'
  action(a, b) = {}
v1047Verb: deepverb
  verb = 'w1047'
  action(a, b) = {}
v1048Verb: deepverb
  verb = 'w1048'
  action(a, b) = {}
v1049Verb: deepverb
  verb = 'w1049'
  action(a, b) = {}
v1050Verb: deepverb
  verb = 'w1050'
  action(a, b) = {}
v1051Verb: deepverb
  verb = 'w1051'
  action(a, b) = {}
v1052Verb: deepverb
  verb = 'w1052'
  action(a, b) = {}
v1053Verb: deepverb
  verb = 'w1053'
  action(a, b) = {}
v1054Verb: deepverb
  verb = 'w1054'
  action(a, b) = {}
v1055Verb: deepverb
  verb = 'w1055'
  action(a, b) = {}
v1056Verb: deepverb
  verb = 'w1056'
  action(a, b) = {}
v1057Verb: deepverb
  verb = 'w1057'
  action(a, b) = {}
v1058Verb: deepverb
  verb = 'w1058'
  action(a, b) = {}
v1059Verb: deepverb
  verb = 'w1059'
  action(a, b) = {}
v1060Verb: deepverb
  verb = 'w1060'
  action(a, b) = {}
v1061Verb: deepverb
  verb = 'w1061'
  action(a, b) = {}
v1062Verb: deepverb
  verb = 'w1062'
  action(a, b) = {}
v1063Verb: deepverb
  verb = 'w1063'
  action(a, b) = {}
v1064Verb: deepverb
  verb = 'w1064'
  action(a, b) = {}
v1065Verb: deepverb
  verb = 'w1065'
  action(a, b) = {}
v1066Verb: deepverb
  verb = 'w1066'
  action(a, b) = {}
v1067Verb: deepverb
  verb = 'w1067'
  action(a, b) = {}
v1068Verb: deepverb
  verb = 'w1068'
  action(a, b) = {}
v1069Verb: deepverb
  verb = 'w1069'
  action(a, b) = {}
v1070Verb: deepverb
  verb = 'w1070'
  action(a, b) = {}
v1071Verb: deepverb
  verb = 'w1071'
  action(a, b) = {}
v1072Verb: deepverb
  verb = 'w1072'
  action(a, b) = {}
v1073Verb: deepverb
  verb = 'w1073'
  action(a, b) = {}
v1074Verb: deepverb
  verb = 'w1074'
  action(a, b) = {}
v1075Verb: deepverb
  verb = 'w1075'
  action(a, b) = {}
v1076Verb: deepverb
  verb = 'w1076'
  action(a, b) = {}
v1077Verb: deepverb
  verb = 'w1077'
  action(a, b) = {}
v1078Verb: deepverb
  verb = 'w1078'
  action(a, b) = {}
v1079Verb: deepverb
  verb = 'w1079'
  action(a, b) = {}
v1080Verb: deepverb
  verb = 'w1080'
  action(a, b) = {}
v1081Verb: deepverb
  verb = 'w1081'
  action(a, b) = {}
v1082Verb: deepverb
  verb = 'w1082'
  action(a, b) = {}
v1083Verb: deepverb
  verb = 'w1083'
  action(a, b) = {}
v1084Verb: deepverb
  verb = 'w1084'
  action(a, b) = {}
v1085Verb: deepverb
  verb = 'w1085'
  action(a, b) = {}
v1086Verb: deepverb
  verb = 'w1086'
  action(a, b) = {}
v1087Verb: deepverb
  verb = 'w1087'
  action(a, b) = {}
v1088Verb: deepverb
  verb = 'w1088'
  action(a, b) = {}
v1089Verb: deepverb
  verb = 'w1089'
  action(a, b) = {}
v1090Verb: deepverb
  verb = 'w1090'
  action(a, b) = {}
v1091Verb: deepverb
  verb = 'w1091'
  action(a, b) = {}
v1092Verb: deepverb
  verb = 'w1092'
  action(a, b) = {}
v1093Verb: deepverb
  verb = 'w1093'
  action(a, b) = {}
v1094Verb: deepverb
  verb = 'w1094'
  action(a, b) = {}
v1095Verb: deepverb
  verb = 'w1095'
  action(a, b) = {}
v1096Verb: deepverb
  verb = 'w1096'
  action(a, b) = {}
v1097Verb: deepverb
  verb = 'w1097'
  action(a, b) = {}
v1098Verb: deepverb
  verb = 'w1098'
  action(a, b) = {}
v1099Verb: deepverb
  verb = 'w1099'
  action(a, b) = {}
v1100Verb: deepverb
  verb = 'w1100'
  action(a, b) = {}
v1101Verb: deepverb
  verb = 'w1101'
  action(a, b) = {}
v1102Verb: deepverb
  verb = 'w1102'
  action(a, b) = {}
v1103Verb: deepverb
  verb = 'w1103'
  action(a, b) = {}
v1104Verb: deepverb
  verb = 'w1104'
  action(a, b) = {}
v1105Verb: deepverb
  verb = 'w1105'
  action(a, b) = {}
v1106Verb: deepverb
  verb = 'w1106'
  action(a, b) = {}
v1107Verb: deepverb
  verb = 'w1107'
  action(a, b) = {}
v1108Verb: deepverb
  verb = 'w1108'
  action(a, b) = {}
v1109Verb: deepverb
  verb = 'w1109'
  action(a, b) = {}
v1110Verb: deepverb
  verb = 'w1110'
  action(a, b) = {}
v1111Verb: deepverb
  verb = 'w1111'
  action(a, b) = {}
v1112Verb: deepverb
  verb = 'w1112'
  action(a, b) = {}
v1113Verb: deepverb
  verb = 'w1113'
  action(a, b) = {}
v1114Verb: deepverb
  verb = 'w1114'
  action(a, b) = {}
v1115Verb: deepverb
  verb = 'w1115'
  action(a, b) = {}
v1116Verb: deepverb
  verb = 'w1116'
  action(a, b) = {}
v1117Verb: deepverb
  verb = 'w1117'
  action(a, b) = {}
v1118Verb: deepverb
  verb = 'w1118'
  action(a, b) = {}
v1119Verb: deepverb
  verb = 'w1119'
  action(a, b) = {}
v1120Verb: deepverb
  verb = 'w1120'
  action(a, b) = {}
v1121Verb: deepverb
  verb = 'w1121'
  action(a, b) = {}
v1122Verb: deepverb
  verb = 'w1122'
  action(a, b) = {}
v1123Verb: deepverb
  verb = 'w1123'
  action(a, b) = {}
v1124Verb: deepverb
  verb = 'w1124'
  action(a, b) = {}
v1125Verb: deepverb
  verb = 'w1125'
  action(a, b) = {}
v1126Verb: deepverb
  verb = 'w1126'
  action(a, b) = {}
v1127Verb: deepverb
  verb = 'w1127'
  action(a, b) = {}
v1128Verb: deepverb
  verb = 'w1128'
  action(a, b) = {}
v1129Verb: deepverb
  verb = 'w1129'
  action(a, b) = {}
v1130Verb: deepverb
  verb = 'w1130'
  action(a, b) = {}
v1131Verb: deepverb
  verb = 'w1131'
  action(a, b) = {}
v1132Verb: deepverb
  verb = 'w1132'
  action(a, b) = {}
v1133Verb: deepverb
  verb = 'w1133'
  action(a, b) = {}
v1134Verb: deepverb
  verb = 'w1134'
  action(a, b) = {}
v1135Verb: deepverb
  verb = 'w1135'
  action(a, b) = {}
v1136Verb: deepverb
  verb = 'w1136'
  action(a, b) = {}
v1137Verb: deepverb
  verb = 'w1137'
  action(a, b) = {}
v1138Verb: deepverb
  verb = 'w1138'
  action(a, b) = {}
v1139Verb: deepverb
  verb = 'w1139'
  action(a, b) = {}
v1140Verb: deepverb
  verb = 'w1140'
  action(a, b) = {}
v1141Verb: deepverb
  verb = 'w1141'
  action(a, b) = {}
v1142Verb: deepverb
  verb = 'w1142'
  action(a, b) = {}
v1143Verb: deepverb
  verb = 'w1143'
  action(a, b) = {}
v1144Verb: deepverb
  verb = 'w1144'
  action(a, b) = {}
v1145Verb: deepverb
  verb = 'w1145'
  action(a, b) = {}
v1146Verb: deepverb
  verb = 'w1146'
  action(a, b) = {}
v1147Verb: deepverb
  verb = 'w1147'
  action(a, b) = {}
v1148Verb: deepverb
  verb = 'w1148'
  action(a, b) = {}
v1149Verb: deepverb
  verb = 'w1149'
  action(a, b) = {}
v1150Verb: deepverb
  verb = 'w1150'
  action(a, b) = {}
v1151Verb: deepverb
  verb = 'w1151'
  action(a, b) = {}
v1152Verb: deepverb
  verb = 'w1152'
  action(a, b) = {}
v1153Verb: deepverb
  verb = 'w1153'
  action(a, b) = {}
v1154Verb: deepverb
  verb = 'w1154'
  action(a, b) = {}
v1155Verb: deepverb
  verb = 'w1155'
  action(a, b) = {}
v1156Verb: deepverb
  verb = 'w1156'
  action(a, b) = {}
v1157Verb: deepverb
  verb = 'w1157'
  action(a, b) = {}
v1158Verb: deepverb
  verb = 'w1158'
  action(a, b) = {}
v1159Verb: deepverb
  verb = 'w1159'
  action(a, b) = {}
v1160Verb: deepverb
  verb = 'w1160'
  action(a, b) = {}
v1161Verb: deepverb
  verb = 'w1161'
  action(a, b) = {}
v1162Verb: deepverb
  verb = 'w1162'
  action(a, b) = {}
v1163Verb: deepverb
  verb = 'w1163'
  action(a, b) = {}
v1164Verb: deepverb
  verb = 'w1164'
  action(a, b) = {}
v1165Verb: deepverb
  verb = 'w1165'
  action(a, b) = {}
v1166Verb: deepverb
  verb = 'w1166'
  action(a, b) = {}
v1167Verb: deepverb
  verb = 'w1167'
  action(a, b) = {}
v1168Verb: deepverb
  verb = 'w1168'
  action(a, b) = {}
v1169Verb: deepverb
  verb = 'w1169'
  action(a, b) = {}
v1170Verb: deepverb
  verb = 'w1170'
  action(a, b) = {}
v1171Verb: deepverb
  verb = 'w1171'
  action(a, b) = {}
v1172Verb: deepverb
  verb = 'w1172'
  action(a, b) = {}
v1173Verb: deepverb
  verb = 'w1173'
  action(a, b) = {}
v1174Verb: deepverb
  verb = 'w1174'
  action(a, b) = {}
v1175Verb: deepverb
  verb = 'w1175'
  action(a, b) = {}
v1176Verb: deepverb
  verb = 'w1176'
  action(a, b) = {}
v1177Verb: deepverb
  verb = 'w1177'
  action(a, b) = {}
v1178Verb: deepverb
  verb = 'w1178'
  action(a, b) = {}
v1179Verb: deepverb
  verb = 'w1179'
  action(a, b) = {}
v1180Verb: deepverb
  verb = 'w1180'
  action(a, b) = {}
v1181Verb: deepverb
  verb = 'w1181'
  action(a, b) = {}
v1182Verb: deepverb
  verb = 'w1182'
  action(a, b) = {}
v1183Verb: deepverb
  verb = 'w1183'
  action(a, b) = {}
v1184Verb: deepverb
  verb = 'w1184'
  action(a, b) = {}
v1185Verb: deepverb
  verb = 'w1185'
  action(a, b) = {}
v1186Verb: deepverb
  verb = 'w1186'
  action(a, b) = {}
v1187Verb: deepverb
  verb = 'w1187'
  action(a, b) = {}
v1188Verb: deepverb
  verb = 'w1188'
  action(a, b) = {}
v1189Verb: deepverb
  verb = 'w1189'
  action(a, b) = {}
v1190Verb: deepverb
  verb = 'w1190'
  action(a, b) = {}
v1191Verb: deepverb
  verb = 'w1191'
  action(a, b) = {}
v1192Verb: deepverb
  verb = 'w1192'
  action(a, b) = {}
v1193Verb: deepverb
  verb = 'w1193'
  action(a, b) = {}
v1194Verb: deepverb
  verb = 'w1194'
  action(a, b) = {}
v1195Verb: deepverb
  verb = 'w1195'
  action(a, b) = {}
v1196Verb: deepverb
  verb = 'w1196'
  action(a, b) = {}
v1197Verb: deepverb
  verb = 'w1197'
  action(a, b) = {}
v1198Verb: deepverb
  verb = 'w1198'
  action(a, b) = {}
v1199Verb: deepverb
  verb = 'w1199'
  action(a, b) = {}
v1200Verb: deepverb
  verb = 'w1200'
  action(a, b) = {}
#include "more.t"
