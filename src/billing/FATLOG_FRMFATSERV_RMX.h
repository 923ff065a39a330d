#pragma once
// The shipment billing screen ("RMX - PROTOCOLO REMESSA MATERIAL PARA EXPEDIÇÃO", form 243,
// "FATLOG-RMX-SERV"): the billing staff send repaired units to packing under a shipment protocol.
// The main window opens it on the send procedure (97701: send 1220, refused protocol 1221); its
// right-click menu switches it to the reversal, reprint and maintenance procedure (97799).
//
// The screen's state is its hidden labels (by name, below) and the form-level values `V`
// (estado_rmx.h); every procedure of the screen reads and writes them.
//
// The class is split over files:
//   FATLOG_FRMFATSERV_RMX.cpp           controls, start, identity, combos, buttons, modes,
//                                       process choice, cancel, exit, menu, keys
//   FATLOG_FRMFATSERV_RMX_material.cpp  party, incoming invoice, material list, search filters,
//                                       choice of material, protocol and workflow lists, unit
//                                       grids, the stored items of a shown protocol
//   FATLOG_FRMFATSERV_RMX_dados.cpp     the pre-note of a new shipment and a concluded protocol
//   FATLOG_FRMFATSERV_RMX_itens.cpp     invoice items, billing definition, additional texts
//   FATLOG_FRMFATSERV_RMX_conclusao.cpp checks, confirmation, conclusion, refused protocol
//   FATLOG_FRMFATSERV_RMX_gravacao.cpp  the record writers
//   FATLOG_FRMFATSERV_RMX_transporte.cpp the transport panel
//   FATLOG_FRMFATSERV_RMX_impressao.cpp labels, protocol sheets, reprint
//   FATLOG_FRMFATSERV_RMX_estorno.cpp   the reversal

#include "conferencia_rmx.h"
#include "envio_rmx.h"
#include "estado_rmx.h"
#include "etiquetas_rmx.h"
#include "folhas_rmx.h"
#include "itens_rmx.h"
#include "linhas_rmx.h"
#include "prenota_rmx.h"
#include "remessa_rmx.h"

#include "dialogs/painel_transporte.h"
#include "receiving/TelaProtocolo.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <functional>
#include <map>

namespace billing {

extern const QString AJUDA_INICIAR_RMX;

class FATLOG_FRMFATSERV_RMX : public receiving::TelaProtocolo {
    Q_OBJECT
public:
    FATLOG_FRMFATSERV_RMX();

    // pages of TABGERAL, TABPRENOTA and TABFIN
    enum AbaGeral {
        ABA_PRENOTA,
        ABA_DEST_EMIT,
        ABA_PRODUTOS,
        ABA_FINANCEIRO,
        ABA_TOTAL_FISCAL,
        ABA_TRANSPORTE,
        ABA_INDUSTRIA,
        ABA_DADOS_AD,
        ABA_RESULTADO,
        ABA_PESQUISA
    };
    enum AbaPrenota { PRENOTA_EMISSAO, PRENOTA_FISCAL, PRENOTA_RMX, PRENOTA_RMX_RECUSADO, PRENOTA_IBM, PRENOTA_NFE };

    // --- frame (FATLOG_FRMFATSERV_RMX.cpp)
    void Form_Load() override;
    // However the screen closes (its exit button, the close box, Alt+F4), its open screen and process
    // rows close then, with that moment's time.
    void Form_Unload(int& Cancel) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void CARREGAR_COMBO();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();
    void MOSTRAR_DADOS();
    void CMBSEL_Click();
    void CMBSEL_KeyPress(int& KeyAscii);
    Q_INVOKABLE void BTCANCELAR_Click();
    void BTSAIR_Click();
    void MNU_RMX_ESTORNAR_Click();
    void MNU_RMX_REIMPRIMIR_Click();
    void MNU_RMX_REPARO_Click();
    void Form_KeyPress(int& KeyAscii) override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;

    // --- party (FATLOG_FRMFATSERV_RMX_material.cpp)
    void CMBTIPORAZAO_Click();
    void CMBTIPORAZAO_KeyPress(int& KeyAscii);
    void LBLTIPORS_Click();
    Q_INVOKABLE void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();

    // --- incoming invoice
    void TXTNR_NFE_KeyPress(int& KeyAscii);
    void TXTNR_NFE_LostFocus();
    void MSKDT_NFE_KeyPress(int& KeyAscii);
    void MSKDT_NFE_LostFocus();
    void LBLMDOCTERCEIRO_Click();
    void LBLDF_Click();
    void EXIBIR_TELA_NFE();

    // --- material list and search
    void CARREGAR_GRIDMATERIAL();
    void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    void CMBORDENAR_Click();
    void LBLMORDENAR_Click();
    void CMBSITITEM_Click();
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();
    void CMBNOME_SETOR_KeyPress(int& KeyAscii);
    void LBLMSETOR_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void TXTSERIE_KeyPress(int& KeyAscii);
    void TXTPN_CLIENTE_KeyPress(int& KeyAscii);

    // --- choice of material
    void GRIDDADOS_Click();
    void GRIDPEDIDO_Click();
    void GRIDRELDADOS_Click();
    void BTDETALHAR_Click();
    void BTANULARSEL_Click();

    // --- protocol and workflow lists, unit grids
    void AJUSTAR_GRIDRMX();
    void CARREGAR_GRIDRME();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDRELDADOS_SELECIONADOS();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_NORMAL();
    void AJUSTAR_GRIDRELDADOS_SERVICO();

    // --- the pre-note of a new shipment and a concluded protocol (FATLOG_FRMFATSERV_RMX_dados.cpp)
    void CARREGAR_DADOS_EMITENTE_DESTINATARIO();

    // --- the invoice items, billing definition and additional texts (FATLOG_FRMFATSERV_RMX_itens.cpp)
    void GRAVAR_ZXTEMP_LOG_PSE_RMX();
    void GRAVAR_ZXTEMP_RMX();
    void OBTER_SERIAL_PRODUTO(long long CODPROD);
    void CARREGAR_GRIDPEDIDO();
    void DEFINIR_FATURAMENTO();
    void GERAR_DADOSAD();

    // --- checks, confirmation and conclusion (FATLOG_FRMFATSERV_RMX_conclusao.cpp)
    void CONSISTE();
    void CMBTIPO_ENTREGA_Click();
    Q_INVOKABLE void BTCONFIRMAR_Click();
    void ATUALIZAR_STATUS_MERIDANO();
    Q_INVOKABLE void BtConcluir_Click();
    Q_INVOKABLE void BtAbortar_Click();
    void TXTRMX_KeyPress(int& KeyAscii);
    void CMBRECUSA_Click();
    Q_INVOKABLE void BtSalvar_Click();
    void BTDESMARCAR_Click();

    // --- labels, protocol sheets and their reprint (FATLOG_FRMFATSERV_RMX_impressao.cpp); each
    // label of a unit takes its row of GRIDRELDADOS
    void IMPRESSAO_ETIQUETA();
    void IMPRIMIR_ETIQUETA_PRODUTO_OK(int linha);
    void IMPRIMIR_ETIQUETA_PRODUTO_SEMGARANTIA(int linha);
    void IMPRIMIR_ETIQUETA_PRODUTO_RESTRICAO(int linha);
    void IMPRIMIR_ETIQUETA_PRODUTO_DIVERGENTE_OK(int linha);
    void IMPRIMIR_ETIQUETA_PRODUTO_DIVERGENTE_BAD(int linha);
    void IMPRIMIR_ETIQUETA_IBM_52S(int linha);
    void IMPRIMIR_ETIQUETA_BATERIA(int linha);
    void IMPRIMIR_ETIQUETA_BATERIA_BOD(int linha);
    // The customer FRU label of the typed part number; no event runs it (the screen has none of
    // its other values).
    void ETIQUETA_IBM();
    void RELATORIO_REL_RMX_ENVIO_SERV();
    void DOCIMPR_RMX_RMT();
    void BTREIMPRIMIR_Click();

    // --- the reversal (FATLOG_FRMFATSERV_RMX_estorno.cpp)
    void CMBJUSTIFICATIVA_Click();
    void CMBJUSTIFICATIVA_KeyPress(int& KeyAscii);
    void CHKESTORNO_Click();
    void BTESTORNAR_Click();
    void ESTORNAR_FISCAL_ARQLF();
    void ESTORNAR_FISCAL_ARQLF_RELNOTA();
    void ESTORNAR_DEREC_RMX();
    void ESTORNAR_OS_ARQUIVO_POSICAO();
    void ESTORNAR_OS_DISPONIVEL();
    void ESTORNAR_FISCAL_LFRELRETORNO();
    void ESTORNAR_FATLOG_FATURAMENTO();
    void GRAVAR_FATLOG_ARQRELFAT();
    void ESTORNAR_IND_INSUMOS_MAODEOBRA();

    // The record writers of the conclusion and of the refused protocol's decision, by name (all
    // of ESCRITORES), run in the order the steps name them inside one unit of work; the
    // constructor maps each name to the member below of the same name.
    static const QStringList& ESCRITORES();
    std::map<QString, std::function<void()>> escritores;

    // --- the record writers (FATLOG_FRMFATSERV_RMX_gravacao.cpp)
    void GRAVAR_DEREC_RMX();
    void GRAVAR_DEREC_RMX_RELDADOS();
    void GRAVAR_DEREC_RMX_SERV();
    void GRAVAR_DEREC_RMX_POSICAO();
    void GRAVAR_FISCAL_ARQLF();
    void GRAVAR_FISCAL_ARQLF_RELNOTA();
    void GRAVAR_FISCAL_ARQLF_ARQSAIDA();
    void GRAVAR_FISCAL_ARQLF_RFE_PRNF();
    void GRAVAR_FISCAL_ARQLF_REFERENCIA();
    void GRAVAR_FISCAL_ARQLF_TRANSP();
    void GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS();
    void GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR();
    void GRAVAR_FISCAL_ARQLF_TRANSP_VOL();
    void GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES();
    void GRAVAR_FATLOG_FATFISCAL();
    void GRAVAR_FATLOG_FATFISCAL_RELFAT();
    void CANCELAR_FATLOG_FATFISCAL();
    void GRAVAR_OS_ARQUIVO_POSICAO();
    void GRAVAR_OS_DISPONIVEL();
    void GRAVAR_FISCAL_LFRELRETORNO();
    void GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE();
    void GRAVAR_IND_INSUMOS();
    void GRAVAR_IND_MAODEOBRA();
    void GRAVAR_REG_ESTORNO();
    void GRAVAR_FLUXO_TRABALHO();
    void AJUSTAR_GRIDINSUMO();
    void CARREGAR_GRIDPEDIDO_IND();
    // What the screen holds of the shipment for its writers.
    EnvioRmx envio() const;
    // The messages the writers raised, shown once the step is written.
    QStringList avisosPendentes;

    // --- the transport panel (FATLOG_FRMFATSERV_RMX_transporte.cpp)
    void CMBMODALIDADE_FRETE_Click();
    void CMBTIPO_CTRLS_Click();
    void CMBNOME_FRETE_Click();
    void CMBTIPO_COLETA_Click();
    void CMBTIPO_EMB_Click();
    // the transport panel's controls, for the steps it shares with the dispatch screen
    dialogs::PainelTransporte painelTransporte();
    // A transport choice made once the send's items are staged (the modality, an exit kind that
    // empties the freight account, the freight account) that takes the freight on or off the
    // note stages them again at once, so "Total Fiscal" shows what Concluir writes.
    void prepararDeNovoSeOFreteMudou();
    void TXTQTD_VOL_KeyPress(int& KeyAscii);
    void TXTQTD_VOL_LostFocus();
    void BTTRANSPORTE_Click();
    void MOSTRAR_OBJETOS_TRANSPORTE();
    void AJUSTAR_GRIDESPECIEVOL();
    void CARREGAR_GRIDESPECIEVOL();
    // The freight codes and names written into the panel's labels and combos.
    void mostrarFrete(const FreteRmx& f);
    // A shown protocol's transport as it stored it (delivery kind, freight, carrier, exit control,
    // packing and volumes); the panel is read-only. A new shipment's panel is editable again.
    void mostrarTransporteGravado(long long RMX, const QString& NR_FISCAL);
    void MOSTRAR_TRANSPORTE_GRAVADO();

    // --- the stored items of a shown protocol
    void CARREGAR_GRIDRELDADOS();

    // form-level values
    ValoresRmx V;

    // --- controls
    // (the process frame, its list, its help line and the identity labels are the frame's)
    plataforma::ui::Moldura *FRACONTROLE = nullptr, *FRASTATUS_MERIDANO = nullptr, *FRARAZAOSOCIAL = nullptr,
                            *FRAMOSTRARRS = nullptr;
    plataforma::ui::CaixaTexto* TXTRMX = nullptr;
    plataforma::ui::Rotulo *LBLSTATUS_MERIDANO = nullptr, *LBLTIPORS = nullptr, *LBLRAZAOSOCIAL = nullptr;
    // the words of the exit nature beside its code on the page "Prenota Fiscal"
    plataforma::ui::Rotulo* LBLNATUREZA_SAIDA = nullptr;
    plataforma::ui::Combo *CMBTIPORAZAO = nullptr, *CMBRAZAOSOCIAL = nullptr;

    plataforma::ui::Abas *TABGERAL = nullptr, *TABPRENOTA = nullptr, *TABFIN = nullptr;
    plataforma::ui::Moldura *FRADESTINATARIO = nullptr, *FRAPRODUTOS = nullptr, *FRAPRODUTOSEL = nullptr,
                            *FRAFISCAL = nullptr, *FRATRANSPORTE = nullptr, *FRAINDUSTRIA = nullptr,
                            *FRADADOSAD = nullptr, *FRARESULTADO = nullptr, *FRAPESQUISA = nullptr,
                            *FRAESTORNAR = nullptr, *FRADADOS = nullptr, *FRAPRENOTA_EMISSAO = nullptr,
                            *FRAPRENOTA_PRENOTAFISCAL = nullptr, *FRAPRENOTA_RMX = nullptr,
                            *FRAPRENOTA_RMX_RECUSADO = nullptr, *FRAPRENOTA_IBM = nullptr, *FRAPRENOTA_NFE = nullptr,
                            *FRAFIN_RECEITA = nullptr, *FRAFIN_VALORES = nullptr, *FRAFIN_COBRANCA = nullptr,
                            *FRANOTAENTRADA = nullptr, *FRANOTAENTRADA_SELECIONADA = nullptr;

    // search and incoming invoice
    plataforma::ui::CaixaTexto *TXTNR_NFE = nullptr, *TXTNUMERO = nullptr, *TXTSERIE = nullptr,
                               *TXTPN_CLIENTE = nullptr, *TXTJUSTIFICATIVA = nullptr;
    plataforma::ui::MascaraEdicao* MSKDT_NFE = nullptr;
    plataforma::ui::Rotulo *LBLDF = nullptr, *LBLMDOCTERCEIRO = nullptr, *LBLMORDENAR = nullptr, *LBLMSETOR = nullptr,
                           *LBLQTDEMBALA = nullptr, *LBLQTDE_SEL = nullptr, *LBLVEMIBM = nullptr, *LBLITEMSEL = nullptr,
                           *LBLCODIGOSEL = nullptr, *LBLNOMEPRODUTOSEL = nullptr, *LBLMFRETE = nullptr,
                           *LBLTRANSPORTADORA = nullptr;
    plataforma::ui::Combo *CMBORDENAR = nullptr, *CMBSITITEM = nullptr, *CMBNOME_DEPTO = nullptr,
                          *CMBNOME_SETOR = nullptr, *CMBTIPO_ENTREGA = nullptr, *CMBMODALIDADE_FRETE = nullptr,
                          *CMBTIPO_EMB = nullptr, *CMBNOME_FRETE = nullptr, *CMBRECUSA = nullptr,
                          *CMBJUSTIFICATIVA = nullptr, *CMBTIPO_CTRLS = nullptr, *CMBTIPO_COLETA = nullptr;
    plataforma::ui::CaixaTexto *TXTOBS_RECUSA = nullptr, *TXTOBS_EM = nullptr, *TXTQTD_VOL = nullptr;
    plataforma::ui::Opcao *OPTNORMAL = nullptr, *OPTURGENTE = nullptr;
    plataforma::ui::Moldura *FRATRANSPORTADORA = nullptr, *FRACOLETA = nullptr;
    plataforma::ui::Marcador* CHKESTORNO = nullptr;
    plataforma::ui::Grade *GRIDDADOS = nullptr, *GRIDRELDADOS = nullptr, *GRIDPEDIDO = nullptr,
                          *GRIDESPECIEVOL = nullptr, *GRIDINSUMO = nullptr, *GRIDMAODEOBRA = nullptr;

    plataforma::ui::Botao *BTCONFIRMAR = nullptr, *BtConcluir = nullptr, *BtSalvar = nullptr, *BTRECUSAR = nullptr,
                          *BTESTORNAR = nullptr, *BTREIMPRIMIR = nullptr, *BTPESQUISAR = nullptr,
                          *BTTRANSPORTE = nullptr, *BtAbortar = nullptr, *BTCANCELAR = nullptr, *BTSAIR = nullptr,
                          *BTDETALHAR = nullptr, *BTANULARSEL = nullptr, *BTDESMARCAR = nullptr;
    plataforma::ui::ItemMenu *MNU_RMX = nullptr, *MNU_RMX_ESTORNAR = nullptr, *MNU_RMX_REIMPRIMIR = nullptr,
                             *MNU_RMX_REPARO = nullptr;

    // hidden state labels (the screen-state contract)
    plataforma::ui::Rotulo *LBLOUTROFORM = nullptr, *LBLMDADOS = nullptr, *LBLFORMULARIO = nullptr, *LBLnLOG = nullptr,
                           *LBLCTRLE = nullptr, *LBLIDtRS = nullptr, *LBLCRS = nullptr, *LBLCMZ = nullptr,
                           *LBLMATRIZ = nullptr, *LBLIDtRMX = nullptr, *LBLIBM = nullptr, *LBLNR_NFE = nullptr,
                           *LBLDT_NFE = nullptr, *LBLCNOP = nullptr, *LBLCCSP = nullptr, *LBLStDev = nullptr,
                           *LBLCODPROD = nullptr, *LBLNR_OCC = nullptr, *LBLORDEMCOMPRA = nullptr, *LBLLSTR = nullptr,
                           *LBLRSTR = nullptr, *LBLIDpRNF = nullptr, *LBLcDepto = nullptr, *LBLcSetor = nullptr,
                           *LBLPRNF = nullptr, *LBLOFE = nullptr, *LBLRMX = nullptr, *LBLNR_FISCAL = nullptr,
                           *LBLNR_FAT = nullptr, *LBLTPAR = nullptr, *LBLCFOPS = nullptr, *LBLcFRETE = nullptr,
                           *LBLMODFRETE = nullptr, *LBLIDtCTRLS = nullptr, *LBLcTP = nullptr, *LBLTTCM = nullptr,
                           *LBLIDtEMB = nullptr, *LBLQTD_IPRNF = nullptr, *LBLITEMS = nullptr, *LBLNR_INS = nullptr,
                           *LBLIDtransp = nullptr, *LBLIDVolume = nullptr;

    // The units GRIDRELDADOS shows (the units chosen for a send, or a recorded protocol's), as they
    // were written; the steps read the send's units from them.
    const LinhasRmx& unidades() const { return unidades_; }
    // Units written into GRIDRELDADOS as laid out, as a confirmation writes the units chosen.
    void mostrarUnidadesDoEnvio(LinhasRmx linhas);

private:
    // The rows each list shows from row 1 on, as they were written (each cut to its grid's
    // columns): GRIDDADOS, GRIDRELDADOS and GRIDPEDIDO. A layout of the grid forgets them.
    LinhasRmx dados_, unidades_, itens_;
    // A list written into its laid-out grid from row `contador` + 1 on through the shared writer,
    // each row counted, and kept in `guardadas`.
    void escreverLista(plataforma::ui::Grade& grade, LinhasRmx& guardadas, LinhasRmx linhas, long long& contador);
    void criarControles();
    void criarAbas();
    void mostrarPrenota();
    // The totals, the finance values and the invoice texts on their pages, each with its caption.
    void mostrarTotais();
    // The issuer and the recipient of the pre-note on their page, each with its caption.
    void mostrarPartes();
    // Each value label beside its caption, column after column; the caption takes `legenda` of
    // the column's width (11/20 when not given).
    void mostrarRotulos(QWidget* moldura, std::initializer_list<std::pair<const char*, const char*>> campos,
                        int colunas, int largura, int legenda = 0);
    void criarPesquisa(QWidget* pagina);
    void ligarEventos();
    // The screen starts again under the context of a right-click menu entry.
    void trocarContexto(const char* contexto);
    // A tab page shown with its frames, or hidden with them.
    void pagina(plataforma::ui::Abas& abas, int aba, std::initializer_list<QWidget*> molduras, bool mostrar = true);
    bool acaoEh(const char* palavra) const { return emAcao(palavra); }
    // The units of a recorded protocol written into GRIDRELDADOS as laid out, each counted; the
    // message when there are none.
    void mostrarUnidades(LinhasRmx linhas);
    // Every unit row whose label mark (column 34) holds "SIM" painted as marked, the others plain.
    void mostrarMarcas();
    void escrever(const char* nome);
    // The action word of a step of the conclusion and the status the rule gives it.
    void passo(const char* palavra);
    // The writers of a step as one guarded step; the messages they raised are shown after the
    // commit, and a step rolled back gives the screen back its keys as they were.
    bool gravarPasso(const std::function<void()>& escritores);
    // The label (unless not wanted) and protocol questions on the workstation's role printers.
    void imprimir(bool etiquetas);
    // The workstation's printer of a role made current; its name kept for the questions.
    void escolherImpressora(const char* papel);
    // A unit row of GRIDRELDADOS as its labels read it.
    UnidadeEtiquetaRmx unidadeDaLinha(int linha) const;
    EnvioEtiquetaRmx envioDasEtiquetas() const;
    FolhaEnvioRmx folhaDoEnvio() const;
    // The additional texts, with or without the missing-restriction message.
    void gerarDadosAdicionais(bool avisar);
    // The Total Fiscal page's line of the services and parts sold the note's total carries, from
    // the totals shown.
    void mostrarServicosNaNota();
    // The two branches of MOSTRAR_DADOS.
    void mostrarNovoEnvio();
    void mostrarProtocolo();
    void mostrarRecusado();
    // the protocol's header as the pre-note's first page and the status frame show it
    void mostrarCabecalhoProtocolo(const ProtocoloRmx& p);
    // the protocol's totals, its billing record and receivable, and its first unit's values, on
    // their pages
    void mostrarFaturamentoProtocolo(const ProtocoloRmx& p, const UnidadeRmx& unidade);
    // the terms of the protocol's receivable on the collection page
    void mostrarCobrancaProtocolo(const ProtocoloRmx& p);
    // the incoming invoice of the protocol's first unit (a customer's shipment only)
    UnidadeRmx mostrarNotaDeEntradaProtocolo(long long RMX);
    // the restriction's name, shown only for the pre-notes it applies to
    void mostrarRestricao(const QString& nome);
    // The exit nature of the pre-invoice: its code (LBLCNOPS) and its words, on the first page
    // (LBLNATUREZA_OPERACAO) and beside the code on "Prenota Fiscal" (LBLNATUREZA_SAIDA), each
    // whole or cut with the mark at whatever width and font the label stands in.
    void mostrarNaturezaSaida(const QString& codigo, const QString& nome);
    // the issuer and the recipient on the page "Dest/Emit", as read
    void mostrarPartes(const DadosPartes& d);
    // A caption looked up by its code label's caption ("NÃO OBTIDO-STR" when no row has it).
    QString textoDoCodigo(const char* rotuloCodigo, const char* tabela, const char* chave, const char* campo);
    // The branches of CONSISTE by action word; false: refused (the message shown).
    bool consistirProtocolo();
    bool consistirConfirmacao();
    bool consistirConclusao();
    bool consistirEstorno();
    // The items staged again with the values as they stand now, their totals shown on "Total
    // Fiscal" and MSG_PRENOTA_ATUALIZADA said: a conclusion whose values changed since the staging
    // writes nothing, the next Concluir writes what is shown.
    void mostrarPrenotaAtualizada();
    ConfirmacaoRmx confirmacao() const;
    // The units marked "SIM" in the material list: service order and internal control number.
    std::vector<UnidadeMarcada> marcadas() const;
    // the material list's search as the screen holds it, and the choice's context, as the choice's
    // rules read them
    FiltroMaterial filtroMaterial() const;
    ContextoEscolha contextoEscolha() const;
    // The settings of the destination party read again from nothing (a new party is chosen).
    void esquecerRazao();
    // The material list, its marks and counts emptied (a new party or invoice).
    void esvaziarMaterial();
    QString notaListada_;  // the incoming invoice whose units the material list holds
};

}  // namespace billing
